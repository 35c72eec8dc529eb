#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/update/cache_writer.h"
#include "content/update/zip_util.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "content/versions/records.h"

namespace Framework::HotUpdate {

class VersionMgr;

/// One pass that moves checked downloads into the local cache, on a thread of its own.
///
/// Every file is read against its MD5 again, since another writer may have changed it since the download's check, and
/// unpacked and checked in the install folder, away from the cache, and the script bundles among them are opened. Only
/// then do they take their places, with the records, in one switch that a failure or a kill at any moment undoes whole
/// (see `CacheSwitch`). The downloads are deleted last, so a pass that fails has claimed nothing, and another can do it
/// all again.
class Installer {
public:
    struct Job {
        CacheLayout layout;
        std::string tempRoot;
        std::vector<Download::DownloadFileInfo> files;  ///< In the order in which to place them; later ones win.
        bool unpacksArchives = false;                   ///< Names that end in ".zip".
        /// On the worker, after the switch, for each file or archive, with the names that it placed. May be empty.
        std::function<void(std::vector<std::string> names)> onPlaced;
        /// The version for which the cache list is written.
        std::string listVersion;
        /// Whether the files bring that version, rather than belong to the one that the client has.
        bool bringsVersion = true;
        /// The other records that the pass writes, by their names in the cache root, as they are to read.
        std::vector<std::pair<std::string, std::string>> records;
        /// As the download began: a deletion of the cache since then fails the pass (see `VersionMgr`).
        std::uint64_t cacheGeneration = 0;
        /// As the platform tells it, or -1, when the disk's own figure serves. What the files take, archives
        /// unpacked, must fit with a margin before anything is placed.
        std::int64_t freeBytes = -1;
    };

    /// Starts the pass. Destruction stops it and waits for the thread. Main thread.
    Installer(Job job, VersionMgr& versions);

    /// `Processing` until the pass has ended.
    UnzipStatus Status() const { return status_; }
    bool IsRunning() const { return Status() == UnzipStatus::Processing; }
    /// From 0 to 1.
    float Progress() const { return progress_; }
    /// Whether the pass ended as `DiskFull` before it placed anything, since the files would not fit.
    bool IsShortOfRoom() const { return isShortOfRoom_; }
    /// Where a download failed the pass since it is gone or no longer has the MD5 that its check found, every download,
    /// by its manifest path, of which that holds then: only a fetch mends them. Once the pass has ended.
    const std::vector<std::string>& ChangedDownloads() const { return changedDownloads_; }

    /// A failure is only logged, as is a root that holds the cache of `layout`, which is left as it is.
    static void ClearTempDir(const CacheLayout& layout, const std::string& tempRoot);

private:
    UnzipStatus Run(const std::stop_token& stop);
    UnzipStatus Stage(std::vector<std::vector<std::string>>& placed, const std::stop_token& stop);
    bool HasRoom(std::uint64_t needed) const;
    std::uint64_t UnpackedSize(const std::stop_token& stop);
    std::uint64_t UnpackedSizeOfArchive(std::size_t index, std::vector<std::string>& places,
                                        const std::stop_token& stop);
    void CheckScriptBundles() const;
    void PutInPlace();
    bool IsArchive(const std::string& name) const;
    ZipUtil::Result Unzip(std::size_t index, const std::stop_token& stop);
    ZipUtil::Result Copy(std::size_t index, const std::stop_token& stop);
    /// Gives the download's bytes to `sink`, and throws unless they are the ones whose MD5 the download checked.
    void ReadDownload(std::size_t index, const std::stop_token& stop, const Engine::ByteSink& sink);
    /// Adds to the changed download that failed the pass the others that have changed too.
    void FindOtherChangedDownloads(const std::stop_token& stop);
    void SetProgress(std::size_t index, float fraction);

    Job job_;
    VersionMgr& versions_;
    LocalCacheVersionDataMgr& cacheList_;
    CacheWriter cache_;
    std::atomic<UnzipStatus> status_ = UnzipStatus::Processing;
    std::atomic<float> progress_ = 0;
    std::atomic<bool> isShortOfRoom_ = false;
    std::vector<std::string> changedDownloads_;
    std::jthread thread_;
};

}  // namespace Framework::HotUpdate
