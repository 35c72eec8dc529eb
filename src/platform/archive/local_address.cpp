/*
 * Reads the bytes behind a local address, either a plain file or an entry within a zip archive.
 * ReadLocalAddress picks the way by the scheme, and archive entries go through SharedArchive,
 * which keeps one open reader per path under a mutex.
 */
#include "platform/archive/local_address.h"

#include <map>
#include <mutex>

#include "platform/archive/zip_reader.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kArchiveScheme = "jar:file://";
constexpr std::string_view kEntrySeparator = "!/";

struct OpenArchives {
    struct Archive {
        // The file's status as taken just before `reader` was opened.
        std::optional<Files::Status> status;
        std::shared_ptr<const ZipReader> reader;
    };

    std::mutex mutex;
    std::map<std::string, Archive> byPath;
};

std::string ReadArchiveEntry(std::string_view location, std::int64_t maxBytes) {
    // A folder above the archive may have a name that ends in "!" too.
    std::size_t split = location.find(kEntrySeparator);
    // In "/a!/b.zip!/c.txt" the first separator follows the folder "/a!", so the search goes on
    // and finds archive "/a!/b.zip" with entry "c.txt".
    while (split != std::string_view::npos && Files::IsFolder(std::string(location.substr(0, split + 1)))) {
        split = location.find(kEntrySeparator, split + 1);
    }
    if (split == std::string_view::npos) throw Error("\"{}{}\" names no entry", kArchiveScheme, location);

    const std::string path(location.substr(0, split));
    const std::string_view name = location.substr(split + kEntrySeparator.size());
    // Holding the pointer keeps the reader and its entries alive should another thread replace it
    // meanwhile.
    const auto archive = SharedArchive(path);
    const ZipEntry* entry = archive->Find(name);
    if (!entry) throw Error("there is no \"{}\" in \"{}\"", name, path);
    // The entry never gives more than it declares.
    if (entry->size > static_cast<std::uint64_t>(maxBytes))
        throw Error("\"{}\" in \"{}\" is too large: {} bytes, more than {}", name, path, entry->size, maxBytes);
    return archive->Read(*entry);
}

}  // namespace

bool IsLocalAddress(std::string_view address) {
    return address.starts_with(kFileScheme) || address.starts_with(kArchiveScheme);
}

std::string ReadLocalAddress(std::string_view address, std::int64_t maxBytes) {
    if (address.starts_with(kArchiveScheme)) return ReadArchiveEntry(address.substr(kArchiveScheme.size()), maxBytes);
    if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
    const std::string path(address);
    // A device or a pipe might never end, and a file might grow without end.
    auto bytes = Files::ReadIfPresent(path, maxBytes);
    if (!bytes) throw Error("there is no file \"{}\"", path);
    return std::move(*bytes);
}

std::shared_ptr<const ZipReader> SharedArchive(const std::string& path) {
    auto& archives = Local<OpenArchives>();
    // Held while opening too, so that two threads do not open the same archive twice.
    const std::lock_guard lock(archives.mutex);
    // Taken before the file is opened: if it changes in between, the stored status is the older
    // one and the next call opens it again.
    const auto status = Files::StatusOf(path);
    OpenArchives::Archive& archive = archives.byPath[path];
    // The reader is null for a new path, and stays so if opening throws, so the next call tries
    // again.
    if (!archive.reader || archive.status != status) {
        archive = {status, std::make_shared<ZipReader>(ZipReader::FromFile(path))};
    }
    return archive.reader;
}

}  // namespace Engine
