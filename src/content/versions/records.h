#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The manifests that the update server sends and the records that the client stores. All are JSON objects: written
// compactly in declared order, and read in any order, with unknown members ignored and missing ones at their defaults.
// A text that does not read is an Engine::FormatError.

namespace Framework::Download {

/// One file of a manifest: its path, checksum, size and version.
struct DownloadFileInfo {
    std::string path;  ///< Relative to the remote root and to the temporary root.
    std::string md5;   ///< Lower case; compared exactly.
    std::int32_t size = 0;
    std::int32_t ver = 0;  ///< Files are installed in rising order of this.
};

struct DownloadFileTransferInfo : DownloadFileInfo {
    std::int64_t receivedSize = 0;

    bool IsSuccess() const { return receivedSize == size; }
};

struct BreakpointTransferInfo {
    std::vector<DownloadFileTransferInfo> allFiles;

    static BreakpointTransferInfo FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Framework::Download

namespace Framework::HotUpdate {

/// What a record that the client stores on the device, the version record, a cache list, a transfer record or a list
/// of installed files, may hold as it is read, as an `Engine::Local`: a longer one, as it stands or as it grows while
/// it is read, is refused as a failure of the disk ("File too large"), which deletes nothing. Set it before the
/// records are read.
struct RecordLimits {
    std::int64_t maxBytes = 64 * 1024 * 1024;
};

/// The server's version manifest; also the local version record and the package's, of which only `version` counts.
struct ResponseVersionManifestData {
    std::string version;
    std::int32_t zoneId = 0;
    bool review = false;
    std::string loginUrl;
    std::int32_t force = 0;

    static ResponseVersionManifestData FromJson(std::string_view text);
    std::string ToJson() const;
};

/// The project manifest as the update server gives it: the addresses of the package and the manifests, the files, and
/// the search paths.
struct ResponseProjectManifestData {
    std::string appUrl;
    std::vector<Download::DownloadFileInfo> assets;
    std::string packageUrl;
    std::string packageUrl_backup;
    std::string remoteManifestUrl;
    std::string remoteVersionUrl;
    std::vector<std::string> searchPaths;
    std::string version;
    std::string versionName;

    /// Also fails on a negative size, and on a path that is repeated, is the folder of another, could lead out of its
    /// root, or lies where a download root keeps its record.
    static ResponseProjectManifestData FromJson(std::string_view text);
};

struct LocalCacheVersionData {
    std::string version;
    std::vector<std::string> fileNames;

    static LocalCacheVersionData FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Framework::HotUpdate

namespace Framework::InGameUpdate {

/// The server's list of files on demand; also the local list of those that are installed.
struct DownloadManifestData {
    std::string version;
    std::string packageUrl;
    std::string packageUrl_backup;
    std::vector<Download::DownloadFileInfo> assets;

    /// Checks `assets` as the project manifest does.
    static DownloadManifestData FromJson(std::string_view text);
    /// As FromJson, but takes paths that clash, as an installed list of an earlier build may hold: whoever reads it
    /// settles them.
    static DownloadManifestData FromInstalledJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Framework::InGameUpdate
