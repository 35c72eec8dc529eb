#pragma once

namespace Framework::HotUpdate {

/// The ids of the hot update's events on the event bus; the note on each value gives the event's arguments. Texts
/// are strings, byte counts 64-bit integers, and "retry" and "start" are callbacks that take nothing: the flow waits
/// until that one is called.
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
