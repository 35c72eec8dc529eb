#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/update/cache_writer.h"
#include "content/update/zip_util.h"
#include "content/versions/records.h"

namespace Framework::HotUpdate {

/// One pass that moves checked downloads into the local cache, on a thread of its own.
///
/// Every file is placed and synced before the records are written, and the downloads are deleted last. So a pass that
/// fails or is killed has claimed nothing, and another can do it all again.
class Installer {
public:
    struct Job {
        CacheLayout layout;
        std::string tempRoot;
        std::vector<Download::DownloadFileInfo> files;  ///< In the order in which to place them.
        bool unpacksArchives = false;                   ///< Names that end in ".zip".
        /// On the worker, after each file or archive, with the names that it placed. May be empty.
        std::function<void(std::vector<std::string> names)> onPlaced;
        /// On the worker, when everything is in place. Throwing fails the pass.
        std::function<void()> writeRecords;
        /// As the platform tells it, or -1, when the disk's own figure serves. What the files take, archives
        /// unpacked, must fit with a margin before anything is placed.
        std::int64_t freeBytes = -1;
    };

    /// Starts the pass. Destruction stops it and waits for the thread.
    Installer(Job job, LocalCacheVersionDataMgr& cacheList);

    /// `Processing` until the pass has ended.
    UnzipStatus Status() const { return status_; }
    bool IsRunning() const { return Status() == UnzipStatus::Processing; }
    /// From 0 to 1.
    float Progress() const { return progress_; }
    /// Whether the pass ended as `DiskFull` before it placed anything, since the files would not fit.
    bool IsShortOfRoom() const { return isShortOfRoom_; }

    /// A failure is only logged.
    static void ClearTempDir(const std::string& tempRoot);

private:
    UnzipStatus Run(const std::stop_token& stop);
    bool HasRoom() const;
    bool IsArchive(const std::string& name) const;
    ZipUtil::Result Unzip(std::size_t index, const std::stop_token& stop);
    ZipUtil::Result Copy(const std::string& name, const std::stop_token& stop);
    void SetProgress(std::size_t index, float fraction);

    Job job_;
    LocalCacheVersionDataMgr& cacheList_;
    CacheWriter cache_;
    std::atomic<UnzipStatus> status_ = UnzipStatus::Processing;
    std::atomic<float> progress_ = 0;
    std::atomic<bool> isShortOfRoom_ = false;
    std::jthread thread_;
};

}  // namespace Framework::HotUpdate
