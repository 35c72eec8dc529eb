#pragma once

namespace Framework::HotUpdate {

/// The ids on the event bus, with each event's arguments there. Texts are `std::string`, byte counts `int64_t`, and
/// "retry" and "start" are `Engine::Callback<>`: the flow waits until that action is run.
enum class HotUpdateEventType {
    RequestRemoteVersionFail = 1,          ///< error text, retry
    RequestRemoteVersionSuccess = 2,       ///< ResponseVersionManifestData
    RequestRemoteProjectManifestFail = 3,  ///< error text, retry
    RequestRemoteProjectManifestSuccess = 4,
    NeedPackageUpdate = 5,          ///< the new package's address
    StartHotUpdateNotify = 6,       ///< bytes received, bytes in all, start
    HotUpdateDownloadProgress = 7,  ///< bytes received, bytes in all, the file in hand, its size
    HotUpdateDownloadFail = 8,      ///< DownloadTask, error text, retry
    HotUpdateAllDownloadSuccess = 9,
    StartUnzipNotify = 10,
    DiskSpaceInsufficient = 11,
    UnzipProgress = 12,  ///< a float from 0 to 1
    UnzipFail = 13,      ///< UnzipStatus, retry
    UnzipSuccess = 14,
    HotUpdateComplete = 15,
    UnzipFileNotify = 16,  ///< the names placed, as a vector
    Max = 100,
};

}  // namespace Framework::HotUpdate
