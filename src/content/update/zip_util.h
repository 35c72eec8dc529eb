#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace Framework {

namespace HotUpdate {
class CacheWriter;
}

enum class UnzipStatus {
    Init = 1,
    Processing = 2,
    Success = 3,
    DiskFull = 4,
    ThreadAbort = 5,
    Exception = 6,
    NotFound = 7,
};

/// What an update may unpack to, as an `Engine::Local`. Past these bounds its archives are refused as damaged before
/// anything is written.
struct UnpackLimits {
    /// How many times its packed size an entry, or an archive's entries together, may unpack to, once they unpack to
    /// more than `ratioFloorBytes`: ordinary content packs to a few times smaller at the most, and a lying archive to a
    /// thousand times.
    std::uint64_t maxRatio = 100;
    std::uint64_t ratioFloorBytes = 64 * 1024;
    /// The whole update, its archives unpacked and its other files as they are.
    std::uint64_t maxUpdateBytes = std::uint64_t{4} << 30;
};

/// What a folder takes on disk, however little it holds: a block of the file systems that phones use, and a node.
inline constexpr std::uint64_t kFolderBytes = 4096;
/// What a file of `size` bytes takes on disk: as many whole blocks as its bytes fill, saturated.
std::uint64_t RoomOf(std::uint64_t size);

/// Where `name` lies, as the cache compares names; a folder's ends in a slash.
std::string PlaceOf(std::string_view name, bool isFolder);
/// How many folders hold these places, or are one of them, each counted once. In time and memory it costs what the
/// places do, however deep they lie.
std::uint64_t FolderCount(std::vector<std::string> places);

/// `DiskFull` or `Exception`.
UnzipStatus StatusOfFailure(const std::exception& error);

namespace ZipUtil {

struct Result {
    UnzipStatus status;
    std::vector<std::string> names;  ///< Of the placed files, as the archive spells them; empty after a failure.
};

/// Streams an archive's entries into the cache's writer. An entry whose name is empty or absolute or holds a ".." part
/// or is another entry's (as the cache compares names) or lies under another entry that is a file, or that unpacks
/// past the ratio of `UnpackLimits` (as all of them may not together), or whose bytes do not match their checksum,
/// fails the archive before anything is written. No entry writes more than it declares. `onProgress` gets values from 0
/// to 1.
Result UnZip(const std::string& archive, HotUpdate::CacheWriter& cache, const std::function<void(float)>& onProgress,
             const std::stop_token& stop);

/// The sum of the room that the entries take at the sizes that they declare, saturated; 0 for a missing archive. The
/// place of each entry is added to `places`. Raises for an archive that UnZip would refuse by its names or sizes.
std::uint64_t UnpackedSize(const std::string& archive, std::vector<std::string>& places);

}  // namespace ZipUtil

}  // namespace Framework
