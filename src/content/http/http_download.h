#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/object/shared.h"

namespace Engine {
class HttpSession;
}

namespace Velk {

/// What a script's file download may write, as an `Engine::Local`. Set it before the download starts.
struct HttpDownloadLimits {
    /// A longer file, declared or not, fails the download, and its file is left as it was.
    std::int64_t maxFileBytes = std::int64_t{1} << 30;
};

/// A resumable download of one address into one file, on a thread that keeps it alive. The scripts poll it.
class HTTPDownLoad : public Engine::Shared {
public:
    static constexpr int kRunning = 0;  ///< Also before the start.
    static constexpr int kComplete = 1;
    static constexpr int kFailed = -1;

    /// The time-out is for the response to each request, and for each read of the body. One of 0 or less is the
    /// silence that every web request is allowed, so that nothing waits without end.
    HTTPDownLoad(std::string url, std::string savePath, int timeoutMilliseconds);

    /// Starts the thread. Does nothing while it runs, unless it has been closed; after a failure or a close it
    /// resumes. It fails at once while another download of the client writes the same file, and where the save path
    /// is no file: a link, a device or a pipe.
    void DownLoad();
    /// Ends the download as failed, and keeps the bytes that have arrived.
    void Close() { stop_.request_stop(); }
    /// Asks the server, and blocks meanwhile; -1 when it gives no length, or gives it in a reply other than the whole
    /// file's.
    std::int64_t GetDownLoadFileSize() const;

    int Status() const { return status_; }
    float Progress() const { return progress_; }
    std::int64_t TotalLength() const { return totalLength_; }
    std::optional<std::string> Error() const;
    void SetError(std::optional<std::string> error);

private:
    void Run(const std::stop_token& stop);
    void Transfer(const std::stop_token& stop);
    std::int64_t AskLength(Engine::HttpSession& session, const std::stop_token& stop) const;

    const std::string url_;
    const std::string savePath_;
    const std::chrono::milliseconds timeout_;
    std::stop_source stop_;
    bool started_ = false;

    std::atomic<int> status_ = kRunning;
    std::atomic<float> progress_ = 0;
    std::atomic<std::int64_t> totalLength_ = 0;
    mutable std::mutex mutex_;
    std::optional<std::string> error_;
};

}  // namespace Velk
