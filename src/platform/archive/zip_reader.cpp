#include "platform/archive/zip_reader.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <zip.h>

#include "platform/files/file_error.h"
#include "platform/files/files.h"
#include "platform/runtime/reservation.h"

namespace Engine {

namespace {

constexpr std::uint64_t kPieceSize = 64 * 1024;
/// The least that an entry takes of its archive's central directory.
constexpr std::uint64_t kLeastDirectoryRecord = 46;

struct ZipError : zip_error_t {
    ZipError() { zip_error_init(this); }
    ~ZipError() { zip_error_fini(this); }
};

/// Up to `count` bytes of the archive from `offset`; fewer at its end.
using RangeReader = std::function<std::string(std::uint64_t offset, std::size_t count)>;

std::uint64_t Little(std::string_view bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// A central directory that an end record names: where its records begin, and how many entries it lists.
struct Directory {
    std::uint64_t offset = 0;
    std::uint64_t entries = 0;

    auto operator<=>(const Directory&) const = default;
};

/// What an end record says of its directory: the places and counts that it may stand for, and the most bytes that the
/// directory takes, by its size or by its count of records, whichever is more.
struct EndRecord {
    std::vector<Directory> directories;
    std::uint64_t bytes = 0;
};

/// The end record at `end` in the tail, which may stand for its own directory and, where a 64-bit end record's locator
/// stands just before it, that record's. The library takes the 64-bit record whenever it is there, and the short one's
/// offset need not be full to defer to it, so each offset is taken with each count. It passes by a record whose
/// directory would not end before it, which stands for none.
EndRecord ReadEndRecord(const RangeReader& read, std::string_view tail, std::uint64_t tailStart, std::size_t end) {
    constexpr std::size_t kEndRecord = 22;
    if (end + kEndRecord > tail.size()) return {};
    std::vector<std::uint64_t> offsets;
    std::vector<std::uint64_t> counts{Little(tail, end + 10, 2)};
    std::vector<std::uint64_t> sizes{Little(tail, end + 12, 4)};
    if (const std::uint64_t offset = Little(tail, end + 16, 4); offset != 0xFFFFFFFF) offsets.push_back(offset);
    const std::uint64_t locator = tailStart + end - std::min<std::uint64_t>(tailStart + end, 20);
    const std::string located = read(locator, 20);
    const std::string record =
        located.size() == 20 && located.starts_with("PK\x06\x07") ? read(Little(located, 8, 8), 56) : std::string();
    if (record.size() == 56 && record.starts_with("PK\x06\x06")) {
        offsets.push_back(Little(record, 48, 8));
        counts.push_back(Little(record, 32, 8));
        sizes.push_back(Little(record, 40, 8));
    }
    const std::uint64_t position = tailStart + end;
    std::erase_if(sizes, [&](std::uint64_t size) { return size > position; });
    std::erase_if(offsets, [&](std::uint64_t offset) {
        return std::ranges::none_of(sizes, [&](std::uint64_t size) { return offset <= position - size; });
    });
    if (offsets.empty()) return {};
    EndRecord endRecord;
    for (const std::uint64_t offset : offsets) {
        for (const std::uint64_t count : counts) endRecord.directories.push_back({offset, count});
    }
    constexpr std::uint64_t kFarBeyondAnyCount = std::uint64_t{1} << 48;
    const std::uint64_t mostRecords = std::min(std::ranges::max(counts), kFarBeyondAnyCount);
    endRecord.bytes = std::max(std::ranges::max(sizes), mostRecords * kLeastDirectoryRecord);
    return endRecord;
}

/// The directories that the end records in the archive's last 64 KiB name, each once, and the bytes that they take
/// in all, by their sizes or their counts of records, as far as one past the archive's end.
struct Listing {
    std::vector<Directory> directories;
    std::uint64_t bytes = 0;
};

/// A comment may hold more end records than the one that the library reads, so every one is given. The library finds
/// an end record somewhat further back than the longest comment reaches, so the tail that is searched reaches the
/// length of a 64-bit end record's locator further.
Listing ListDirectories(const RangeReader& read, std::uint64_t archiveSize) {
    constexpr std::uint64_t kEndRecord = 22;
    constexpr std::uint64_t kLongestComment = 0xFFFF;
    constexpr std::uint64_t kLocator = 20;
    const std::uint64_t tailStart = archiveSize - std::min(archiveSize, kEndRecord + kLongestComment + kLocator);
    const std::string tail = read(tailStart, static_cast<std::size_t>(archiveSize - tailStart));
    Listing listing;
    for (auto end = tail.find("PK\x05\x06"); end != std::string::npos; end = tail.find("PK\x05\x06", end + 1)) {
        const EndRecord record = ReadEndRecord(read, tail, tailStart, end);
        listing.bytes = std::min(listing.bytes + std::min(record.bytes, archiveSize + 1), archiveSize + 1);
        listing.directories.insert(listing.directories.end(), record.directories.begin(), record.directories.end());
    }
    std::ranges::sort(listing.directories);
    listing.directories.erase(std::unique(listing.directories.begin(), listing.directories.end()),
                              listing.directories.end());
    return listing;
}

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

    /// The directories that the end records name. Refuses end records whose directories would take more than the
    /// archive, before the library reads them: it reads the directory of each, and so does the check of the entries'
    /// spans, so that a tail of thousands of records, each naming a directory of thousands, kept both busy for minutes.
    /// Each of the archives that an archive holds whole has a directory of its own, apart from the others.
    Listing ListedDirectories(const RangeReader& read, std::uint64_t archiveSize) const {
        Listing listing = ListDirectories(read, archiveSize);
        if (listing.bytes > archiveSize) {
            Fail(fmt::format("its end records name directories of more than its {} bytes", archiveSize));
        }
        return listing;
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
            entries.push_back({status.name, status.size, status.comp_size, i});
            // The library would also unpack bzip2, which turns a few hundred bytes into a gigabyte.
            if (status.comp_method != ZIP_CM_STORE && status.comp_method != ZIP_CM_DEFLATE)
                Fail(entries.back(),
                     fmt::format("it is packed by method {}, not stored or deflated", status.comp_method));
        }
        for (const ZipEntry& entry : entries) entriesByName.emplace(entry.name, &entry);
    }

    struct Span {
        std::uint64_t start;
        std::uint64_t end;
        const ZipEntry* entry;
    };

    /// Refuses entries whose bytes overlap, local headers included, or run into the central directory: every entry must
    /// own its part of the archive, and a packed size that it cannot hold would pass for a modest one. Every directory
    /// that the end records name and that lists these entries is checked, since the library may have read any of them.
    void CheckSpans(const RangeReader& read, const Listing& listing) const {
        bool found = false;
        for (const auto& [offset, count] : listing.directories) {
            auto spans = count == entries.size() ? DirectorySpans(read, offset) : std::nullopt;
            if (!spans) continue;
            found = true;
            std::ranges::sort(*spans, {}, &Span::start);
            for (std::size_t i = 1; i < spans->size(); ++i) {
                if ((*spans)[i].start < (*spans)[i - 1].end) {
                    Fail(fmt::format("the entries \"{}\" and \"{}\" overlap", (*spans)[i - 1].entry->name,
                                     (*spans)[i].entry->name));
                }
            }
        }
        if (!found) Fail("no central directory lists its entries by the names that they are read by");
    }

    /// The entries' spans as the directory at `offset` gives them; none if its records do not list these entries.
    std::optional<std::vector<Span>> DirectorySpans(const RangeReader& read, std::uint64_t offset) const {
        std::vector<Span> spans;
        spans.reserve(entries.size());
        std::uint64_t record = offset;
        for (const ZipEntry& entry : entries) {
            const std::string head = read(record, 46);
            if (head.size() < 46 || !head.starts_with("PK\x01\x02")) return std::nullopt;
            const std::uint64_t nameLength = Little(head, 28, 2);
            const std::uint64_t extraLength = Little(head, 30, 2);
            if (read(record + 46, static_cast<std::size_t>(nameLength)) != entry.name) return std::nullopt;
            const std::uint64_t start = LocalOffset(read(record + 46 + nameLength, extraLength), head);
            const std::string local = read(start, 30);
            if (local.size() < 30 || !local.starts_with("PK\x03\x04")) Fail(entry, "its local header is missing");
            const std::uint64_t dataStart = start + 30 + Little(local, 26, 2) + Little(local, 28, 2);
            if (dataStart > offset || entry.packedSize > offset - dataStart)
                Fail(entry, "its packed bytes run past the entries' end");
            spans.push_back({start, dataStart + entry.packedSize, &entry});
            record += 46 + nameLength + extraLength + Little(head, 32, 2);
        }
        return spans;
    }

    /// The local header's offset, from the 64-bit extra field where the record defers to it.
    static std::uint64_t LocalOffset(std::string_view extra, std::string_view head) {
        std::uint64_t offset = Little(head, 42, 4);
        if (offset != 0xFFFFFFFF) return offset;
        for (std::size_t at = 0; at + 4 <= extra.size();) {
            const std::uint64_t id = Little(extra, at, 2);
            const std::uint64_t length = Little(extra, at + 2, 2);
            if (id == 1 && at + 4 + length <= extra.size()) {
                // The 64-bit values come in order, each present only where its short field is full.
                std::size_t field = at + 4;
                if (Little(head, 24, 4) == 0xFFFFFFFF) field += 8;
                if (Little(head, 20, 4) == 0xFFFFFFFF) field += 8;
                if (field + 8 <= at + 4 + length) return Little(extra, field, 8);
            }
            at += 4 + length;
        }
        return offset;
    }
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

// Every read is of the one file that was opened, even once an update has put another in its place: checks of one
// file would otherwise let the library read another.
ZipReader ZipReader::FromFile(const std::string& path) {
    // A folder, a device or a pipe, which might never end, is refused as it is opened, without a wait for a writer.
    File file = File::OpenFileToRead(path);
    const auto size = static_cast<std::uint64_t>(file.Size());
    if (size == 0) return FromMemory("", path);

    auto archive = std::make_unique<Archive>();
    archive->name = path;
    const RangeReader read = [&](std::uint64_t offset, std::size_t count) {
        return file.ReadAt(static_cast<std::int64_t>(std::min<std::uint64_t>(offset, INT64_MAX)), count);
    };
    const Listing listing = archive->ListedDirectories(read, size);
    ZipError error;
    std::FILE* stream = file.DuplicateStream();
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, &error);
    if (!source) std::fclose(stream);
    archive->Open(source, error);
    archive->CheckSpans(read, listing);
    return ZipReader(std::move(archive));
}

ZipReader ZipReader::FromMemory(std::string bytes, std::string name) {
    auto archive = std::make_unique<Archive>();
    archive->name = std::move(name);
    archive->bytes = std::move(bytes);
    // The library would take no bytes for an archive without entries.
    if (archive->bytes.empty()) archive->Fail("it is empty");
    const std::string_view held = archive->bytes;
    const RangeReader read = [&](std::uint64_t offset, std::size_t count) {
        return offset < held.size() ? std::string(held.substr(static_cast<std::size_t>(offset), count)) : std::string();
    };
    const Listing listing = archive->ListedDirectories(read, held.size());
    ZipError error;
    archive->Open(zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error), error);
    archive->CheckSpans(read, listing);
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
    bytes.reserve(ReservationFor(entry.size));
    Extract(entry, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

}  // namespace Engine
