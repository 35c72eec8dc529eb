#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/download/download_task.h"

namespace Engine {
class HttpSession;
}

namespace Framework::Download {

class BreakpointTransferMgr;

/// Fetches and checks every file of a transfer record, one at a time, on a thread of its own. Files that the record
/// calls complete are checked too. A failed file is tried again and again, until it succeeds or the thread is stopped.
/// The members are for the main thread.
class DownloadThread {
public:
    explicit DownloadThread(BreakpointTransferMgr& record);

    /// Takes up the file in hand and then the rest, from this root. Does nothing while the thread runs.
    void Start(std::string remoteRoot);
    /// Ends any wait or transfer at once, and returns when the thread has saved the record and ended.
    void Stop();

    /// The outcome of each try since the last call, in order, but that a file's failure again takes the place of its
    /// last one while that is the last report. A file is reported `Complete` once.
    std::vector<DownloadTask> TakeReports();

    struct CurrentFile {
        std::string name;
        std::int64_t totalBytes = 1;
    };
    CurrentFile Current() const;

private:
    void RunDownloading(const std::stop_token& stop);
    /// Gives the pause to keep before the next try; zero after a success.
    std::chrono::milliseconds Try(DownloadTask& task, Engine::HttpSession& session, const std::stop_token& stop);
    void DownloadFromBreakPoint(const DownloadTask& task, Engine::HttpSession& session, const std::stop_token& stop);
    /// Deletes a file that has the wrong MD5.
    bool CheckMD5(const DownloadTask& task, const std::stop_token& stop);
    void NotifyResult(DownloadTask& task, DownloadStatus status, DownloadError error);

    BreakpointTransferMgr& record_;
    // These three are the worker's while it runs.
    std::string remoteRoot_;
    DownloadTiming timing_;
    std::size_t nextFile_ = 0;                ///< In the record's order; those before it are complete.
    std::optional<DownloadTask> fileInHand_;  ///< The next file's, once a try has begun; kept across a stop.

    mutable std::mutex mutex_;
    std::vector<DownloadTask> reports_;
    CurrentFile current_;

    std::jthread thread_;
};

}  // namespace Framework::Download
