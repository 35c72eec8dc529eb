#include "content/update/zip_util.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "content/paths/content_path.h"
#include "content/update/cache_writer.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "core/logging/clogger.h"
#include "platform/archive/zip_reader.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/math/saturating.h"
#include "platform/runtime/local.h"

namespace Framework {

namespace Paths = Engine::Paths;

namespace {

bool IsFolder(const Engine::ZipEntry& entry) {
    return entry.name.ends_with('/') || entry.name.ends_with('\\');
}

/// Refuses `size` unpacked bytes from `packedSize`, once past the floor; `what` names the entry or the archive.
void CheckRatio(std::string_view what, std::uint64_t size, std::uint64_t packedSize) {
    const auto& limits = Engine::Local<UnpackLimits>();
    if (size <= limits.ratioFloorBytes) return;
    if (size / std::max<std::uint64_t>(limits.maxRatio, 1) > packedSize) {
        throw Engine::Error("{} unpacks to more than {} times its {} packed bytes", what, limits.maxRatio, packedSize);
    }
}

/// Refuses a file that another entry lies under: one of the two could not be placed.
void CheckFilesHoldNothing(const std::unordered_set<std::string>& files, const std::vector<Engine::ZipEntry>& entries) {
    for (const Engine::ZipEntry& entry : entries) {
        std::string above = HotUpdate::CacheKeyOf(entry.name);
        while (!(above = Paths::FolderOf(above)).empty()) {
            if (files.contains(above)) throw Engine::Error("the archive holds \"{}\" inside a file", entry.name);
        }
    }
}

/// The entries that name something, once all of them are known to stay inside the cache, each at a place of its own,
/// and to unpack, each and all together, to no more than their packed size allows.
std::vector<Engine::ZipEntry> CheckedEntries(const Engine::ZipReader& reader) {
    std::vector<Engine::ZipEntry> entries;
    std::unordered_set<std::string> places;
    std::unordered_set<std::string> files;
    std::uint64_t size = 0;
    std::uint64_t packedSize = 0;
    for (const Engine::ZipEntry& entry : reader.Entries()) {
        const std::string name = Paths::WithForwardSlashes(entry.name);
        if (name.empty()) throw Engine::Error("an entry has no name");
        if (name == "./") continue;
        if (!IsContentPath(name)) {
            throw Engine::Error("the entry \"{}\" is not allowed", entry.name.substr(0, 64));
        }
        const std::string key = HotUpdate::CacheKeyOf(name);
        // Otherwise the last copy would win, whatever the checks made of the first.
        if (!places.insert(key).second) {
            throw Engine::Error("the archive holds \"{}\" twice", entry.name);
        }
        CheckRatio(fmt::format("the entry \"{}\"", entry.name), entry.size, entry.packedSize);
        size = Engine::SaturatingAdd(size, entry.size);
        packedSize = Engine::SaturatingAdd(packedSize, entry.packedSize);
        if (!IsFolder(entry)) files.insert(key);
        entries.push_back(entry);
    }
    // Or many entries, each under the floor, would unpack to what one large entry may not.
    CheckRatio("the archive", size, packedSize);
    CheckFilesHoldNothing(files, entries);
    return entries;
}

/// Reads every entry through its checksum, so that a damaged archive fails before any of it is placed.
void Verify(const Engine::ZipReader& reader, const std::vector<Engine::ZipEntry>& entries,
            const std::stop_token& stop) {
    for (const Engine::ZipEntry& entry : entries) {
        reader.Extract(entry, [&](std::string_view) {
            if (stop.stop_requested()) throw Engine::Error("stopped");
        });
    }
}

}  // namespace

std::string PlaceOf(std::string_view name, bool isFolder) {
    std::string place = HotUpdate::CacheKeyOf(name);
    if (isFolder && !place.empty()) place += '/';
    return place;
}

// In order, the places in one folder lie side by side, so a folder that an earlier place lies in holds the place just
// before too: the new folders of a place are those whose slashes come after what it shares with that one.
std::uint64_t FolderCount(std::vector<std::string> places) {
    std::ranges::sort(places);
    std::uint64_t count = 0;
    std::string_view previous;
    for (const std::string& place : places) {
        const auto shared = std::ranges::mismatch(place, previous).in1 - place.begin();
        count += static_cast<std::uint64_t>(std::count(place.begin() + shared, place.end(), '/'));
        previous = place;
    }
    return count;
}

std::uint64_t RoomOf(std::uint64_t size) {
    const std::uint64_t blocks = size / kFolderBytes + (size % kFolderBytes > 0 ? 1 : 0);
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    return blocks > kMost / kFolderBytes ? kMost : blocks * kFolderBytes;
}

std::uint64_t ZipUtil::UnpackedSize(const std::string& archive, std::vector<std::string>& places) {
    if (!Engine::Files::IsFile(archive)) return 0;
    std::uint64_t size = 0;
    for (const Engine::ZipEntry& entry : CheckedEntries(Engine::ZipReader::FromFile(archive))) {
        size = Engine::SaturatingAdd(size, RoomOf(entry.size));
        places.push_back(PlaceOf(entry.name, IsFolder(entry)));
    }
    return size;
}

UnzipStatus StatusOfFailure(const std::exception& error) {
    return Engine::IsDiskFull(error) ? UnzipStatus::DiskFull : UnzipStatus::Exception;
}

ZipUtil::Result ZipUtil::UnZip(const std::string& archive, HotUpdate::CacheWriter& cache,
                               const std::function<void(float)>& onProgress, const std::stop_token& stop) {
    if (!Engine::Files::IsFile(archive)) return {UnzipStatus::NotFound};
    std::string inHand;
    try {
        const auto reader = Engine::ZipReader::FromFile(archive);
        const auto entries = CheckedEntries(reader);
        Verify(reader, entries, stop);
        std::vector<std::string> names;
        for (std::size_t done = 0; done < entries.size(); ++done) {
            const Engine::ZipEntry& entry = entries[done];
            inHand = entry.name;
            std::uint64_t written = 0;
            const auto advance = [&](std::size_t bytes) {
                if (stop.stop_requested()) throw Engine::Error("stopped");
                written += bytes;
                const float fraction =
                    entry.size > 0 ? static_cast<float>(written) / static_cast<float>(entry.size) : 0;
                onProgress((static_cast<float>(done) + fraction) / static_cast<float>(entries.size()));
            };
            const auto extract = [&](const Engine::ByteSink& sink) {
                reader.Extract(entry, [&](std::string_view piece) {
                    sink(piece);
                    advance(piece.size());
                });
            };
            advance(0);
            if (IsFolder(entry)) {
                cache.CreateFolder(entry.name);
            } else if (cache.Place(entry.name, extract)) {
                names.push_back(entry.name);
            }
        }
        return {UnzipStatus::Success, std::move(names)};
    } catch (const std::exception& error) {
        if (stop.stop_requested()) {
            CLogger::Log("unzip abort:->the thread is abored");
            return {UnzipStatus::ThreadAbort};
        }
        CLogger::LogException(error);
        CLogger::LogError(fmt::format("unzip faild-->zipFile:{}\n unzip progress:{}", archive, inHand));
        return {StatusOfFailure(error)};
    }
}

}  // namespace Framework
