#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/versions/records.h"

namespace Framework::Download {

/// Remembers, across runs of the client, how much of each file has reached the temporary root. Any thread.
///
/// The record is only a hint: the worker believes a file's length and MD5. So a failed save is logged, not raised.
class BreakpointTransferMgr {
public:
    /// Merges the manifest's files with the saved record, deletes what was received for another MD5, and counts what
    /// is on disk for the rest. The `foreign` paths are known to hold other bytes than their MD5's, as what was
    /// received for another MD5 does.
    BreakpointTransferMgr(std::string tempRoot, std::string_view recordName, const std::vector<DownloadFileInfo>& files,
                          const std::vector<std::string>& foreign = {});

    const std::string& TempRoot() const { return tempRoot_; }
    /// Where the file of this manifest path is received.
    std::string StoragePath(std::string_view path) const;

    /// In manifest order.
    std::size_t FileCount() const { return fileCount_; }
    DownloadFileTransferInfo FileAt(std::size_t index) const;
    /// None when the path is none of the transfer's files.
    std::optional<DownloadFileTransferInfo> GetDownloadFileInfo(const std::string& path) const;
    /// Does nothing when the path is none of the transfer's files.
    void UpdateFileTransferProgress(const std::string& path, std::int64_t received);

    /// Whether the file on disk may hold bytes that are none of this file's, whatever its length: another download
    /// held it when it was to be deleted, or its deletion failed. Such a file is fetched from its first byte.
    bool IsForeign(const std::string& path) const;
    /// Once the foreign file is gone.
    void MarkOwn(const std::string& path);

    std::int64_t TotalBytesToReceive() const { return totalBytesToReceive_; }
    std::int64_t TotalReceivedBytes() const { return totalReceivedBytes_; }

    void SaveTransferProgress();
    /// Saves unless the last save is less than a second old: one save for each file would be quadratic.
    void SaveTransferProgressIfDue();

private:
    using Clock = std::chrono::steady_clock;

    BreakpointTransferInfo ReadTransferProgress() const;
    std::int64_t ReceivedOnDisk(const DownloadFileInfo& file) const;
    /// Whether the file at the path is gone, unless another download holds it.
    bool DeleteUnlessHeld(const std::string& path) const;
    /// The index of the path's entry, if it has one. Needs the lock.
    std::optional<std::size_t> IndexOf(std::string_view path) const;

    std::string tempRoot_;
    std::string recordPath_;
    std::size_t fileCount_ = 0;
    std::vector<std::uint32_t> byPath_;  ///< The entries' indices in the order of their paths.
    std::int64_t totalBytesToReceive_ = 0;
    std::atomic<std::int64_t> totalReceivedBytes_ = 0;

    mutable std::mutex mutex_;
    BreakpointTransferInfo record_;
    std::vector<bool> foreign_;  ///< By the entries' indices.
    std::optional<Clock::time_point> lastSave_;
};

}  // namespace Framework::Download
