#include "platform/archive/zip_reader.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <unordered_map>

#include <zip.h>

#include "platform/files/file_faults.h"
#include "platform/files/files.h"

namespace Engine {

namespace {

constexpr std::uint64_t kPieceSize = 64 * 1024;
// A declared size may be a lie, so memory beyond this is taken only as the bytes arrive.
constexpr std::uint64_t kMaxReservation = 64 * 1024 * 1024;

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

}  // namespace

struct ZipReader::Archive {
    std::string name;
    std::string bytes;  // Of an archive in memory.
    std::unique_ptr<zip_t, void (*)(zip_t*)> zip{nullptr, zip_discard};
    std::vector<ZipEntry> entries;
    std::unordered_map<std::string_view, const ZipEntry*> entriesByName;
    std::mutex mutex;

    [[noreturn]] void Fail(std::string_view cause) const {
        throw Error("cannot read \"{}\" as a zip: {}", name, cause);
    }

    [[noreturn]] void Fail(const ZipEntry& entry, std::string_view cause) const {
        throw Error("cannot read \"{}\" in \"{}\": {}", entry.name, name, cause);
    }

    void Open(zip_source_t* source, ZipError& error) {
        if (source) zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        if (!zip) {
            zip_source_free(source);
            Fail(zip_error_strerror(&error));
        }
        const auto count = static_cast<std::size_t>(zip_get_num_entries(zip.get(), 0));
        for (std::size_t i = 0; i < count; ++i) {
            zip_stat_t status;
            if (zip_stat_index(zip.get(), i, ZIP_FL_ENC_RAW, &status) < 0) Fail(zip_strerror(zip.get()));
            entries.push_back({status.name, status.size, i});
        }
        for (const ZipEntry& entry : entries) entriesByName.emplace(entry.name, &entry);
    }
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

ZipReader ZipReader::FromFile(const std::string& path) {
    FileFaults::Check("open", path);
    const auto size = Files::SizeOf(path);
    if (!size) throw FileError("open", path, ENOENT);
    if (*size == 0) return FromMemory("", path);

    auto archive = std::make_unique<Archive>();
    archive->name = path;
    ZipError error;
    archive->Open(zip_source_file_create(path.c_str(), 0, -1, &error), error);
    return ZipReader(std::move(archive));
}

ZipReader ZipReader::FromMemory(std::string bytes, std::string name) {
    auto archive = std::make_unique<Archive>();
    archive->name = std::move(name);
    archive->bytes = std::move(bytes);
    // The library would take no bytes for an archive without entries.
    if (archive->bytes.empty()) archive->Fail("it is empty");
    ZipError error;
    archive->Open(zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error), error);
    return ZipReader(std::move(archive));
}

const std::vector<ZipEntry>& ZipReader::Entries() const {
    return archive_->entries;
}

const ZipEntry* ZipReader::Find(std::string_view name) const {
    const auto found = archive_->entriesByName.find(name);
    return found == archive_->entriesByName.end() ? nullptr : found->second;
}

void ZipReader::Extract(const ZipEntry& entry, const ByteSink& sink) const {
    const std::lock_guard lock(archive_->mutex);
    zip_t* zip = archive_->zip.get();
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    if (!file) archive_->Fail(entry, zip_strerror(zip));

    std::string buffer(static_cast<std::size_t>(std::min(entry.size, kPieceSize - 1) + 1), '\0');
    std::uint64_t remaining = entry.size;
    // The read that finds the end is the one that compares the checksum.
    while (const zip_int64_t result = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (result < 0) archive_->Fail(entry, zip_file_strerror(file.get()));
        const auto count = static_cast<std::size_t>(result);
        if (count > remaining) archive_->Fail(entry, "it is longer than declared");
        remaining -= count;
        sink({buffer.data(), count});
    }
    if (remaining > 0) archive_->Fail(entry, "it is shorter than declared");
}

std::string ZipReader::Read(const ZipEntry& entry) const {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min(entry.size, kMaxReservation)));
    Extract(entry, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

}  // namespace Engine
