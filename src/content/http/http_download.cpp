#include "content/http/http_download.h"

#include <list>
#include <thread>

#include "content/download/resumable_fetch.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "platform/web/http_session.h"

namespace Velk {

namespace {

constexpr int kWholeFile = 200;

/// Owns the threads, so that a download outlives the script's reference to it but not the client.
struct RunningDownloads {
    struct Entry {
        std::shared_ptr<HTTPDownLoad> download;
        std::jthread thread;
    };

    void JoinEnded() {
        entries.remove_if([](const Entry& entry) { return entry.download->Status() != HTTPDownLoad::kRunning; });
    }

    /// Waits for the download's thread, which has been told to stop, and so ends at once.
    void Join(const HTTPDownLoad& download) {
        entries.remove_if([&](const Entry& entry) { return entry.download.get() == &download; });
    }

    void Shutdown() {
        for (const Entry& entry : entries) entry.download->Close();
        entries.clear();
    }

    std::list<Entry> entries;
};

}  // namespace

HTTPDownLoad::HTTPDownLoad(std::string url, std::string savePath, int timeoutMilliseconds)
    : url_(std::move(url)),
      savePath_(std::move(savePath)),
      timeout_(timeoutMilliseconds > 0 ? std::chrono::milliseconds(timeoutMilliseconds)
                                       : Engine::Local<Engine::WebLimits>().stallTimeout) {}

void HTTPDownLoad::DownLoad() {
    const bool isClosing = stop_.stop_requested();
    if (started_ && status_ == kRunning && !isClosing) return;
    const auto self = Engine::SharedFrom(*this);
    auto& running = Engine::Local<RunningDownloads>();
    // A closed download whose thread has not ended yet would end this start as failed, as though it were closed too.
    if (isClosing) running.Join(*this);
    running.JoinEnded();
    started_ = true;
    stop_ = {};
    status_ = kRunning;
    SetError(std::nullopt);
    running.entries.push_back({self, std::jthread([this, stop = stop_.get_token()] { Run(stop); })});
}

std::int64_t HTTPDownLoad::GetDownLoadFileSize() const {
    Engine::HttpSession session;
    return AskLength(session, {});
}

std::optional<std::string> HTTPDownLoad::Error() const {
    const std::lock_guard lock(mutex_);
    return error_;
}

void HTTPDownLoad::SetError(std::optional<std::string> error) {
    const std::lock_guard lock(mutex_);
    error_ = std::move(error);
}

void HTTPDownLoad::Run(const std::stop_token& stop) {
    try {
        Transfer(stop);
        progress_ = 1;
        status_ = kComplete;
    } catch (const std::exception& error) {
        SetError(error.what());
        status_ = kFailed;
    }
}

void HTTPDownLoad::Transfer(const std::stop_token& stop) {
    const Framework::Download::PathClaim claim(savePath_);
    // A file that cannot be written fails the download before the server is troubled; so does a device or a pipe, which
    // would lose the bytes, or hold the thread in its open, or see a file of the download's own put in its place; and
    // so does a link, through which the file would be made or written wherever it leads.
    Engine::File::OpenFileToAppend(savePath_, Engine::File::LinkAtPath::Refuse).Close();

    Engine::HttpSession session;
    const std::int64_t length = AskLength(session, stop);
    totalLength_ = length;
    Engine::Debug::Log(fmt::format("fileLen:{}", length));

    const Framework::Download::ResumableFetch fetch{
        .url = url_,
        .path = savePath_,
        .length = length < 0 ? std::nullopt : std::optional(length),
        .timeout = timeout_,
        .maxLength = Engine::Local<HttpDownloadLimits>().maxFileBytes,
        .onProgress =
            [&](std::int64_t bytes) {
                if (length > 0) progress_ = static_cast<float>(bytes) / static_cast<float>(length);
            },
    };
    Fetch(fetch, session, stop);
}

std::int64_t HTTPDownLoad::AskLength(Engine::HttpSession& session, const std::stop_token& stop) const {
    std::int64_t length = -1;
    // The scripts' call waits on it, and head lines that drip would keep it long.
    session.Perform(
        {.url = url_, .method = Engine::HttpMethod::Head, .stallTimeout = timeout_, .headTimeout = timeout_},
        {.onHead =
             [&](const Engine::HttpResponseHead& head) {
                 // Another reply, of no content or a redirect that names no address, is not of the file: the length
                 // that it gives, 0 as a rule, would end the download with an empty file.
                 if (head.status == kWholeFile) length = head.contentLength;
             }},
        stop);
    return length;
}

}  // namespace Velk
