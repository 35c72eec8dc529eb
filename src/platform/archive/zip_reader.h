#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file.h"

namespace Engine {

struct ZipEntry {
    std::string name;              ///< As stored, and so untrusted.
    std::uint64_t size = 0;        ///< As declared; reading never gives more.
    std::uint64_t packedSize = 0;  ///< The bytes that it takes in the archive, as declared.
    std::size_t index = 0;
};

/// A zip archive of stored and deflated entries. Any damage is an Error that names the archive; so is an entry packed
/// any other way, an archive in which two entries' bytes overlap, since a few packed bytes could then stand for any
/// number of entries, one with a name that holds a NUL, which the library would cut short, and one whose end records
/// name directories that take more than the archive, each of which the library would read. Threads may share a
/// reader; their reads take turns.
class ZipReader {
public:
    static ZipReader FromFile(const std::string& path);
    /// `name` stands for the archive in error texts.
    static ZipReader FromMemory(std::string bytes, std::string name = "archive");

    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    /// In archive order.
    const std::vector<ZipEntry>& Entries() const;
    /// The first entry of exactly this name, or null.
    const ZipEntry* Find(std::string_view name) const;

    /// The checksum is known to be right only once this has returned. The sink must not use the reader.
    void Extract(const ZipEntry& entry, const ByteSink& sink) const;
    std::string Read(const ZipEntry& entry) const;

private:
    struct Archive;
    explicit ZipReader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

}  // namespace Engine
