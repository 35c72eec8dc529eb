/*
 * Runs web requests as routines on the component that starts them and reports their outcome
 * through callbacks. Small requests and uploads go through AysnRequest, which polls once a frame,
 * calls back, then disposes of the request. A file download instead runs on the HTTPDownLoad's own
 * thread, and WatchDownload polls its status at the end of each frame. HttpConnection keeps the
 * current download and its watcher, so it handles one file at a time.
 */
#include "content/http/http_connection.h"

#include "content/http/http_download.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/web/web_form.h"
#include "platform/web/web_request.h"

using Engine::WebRequest;

namespace {

// Limits each wait for the server, not the whole transfer, so a large file may take far longer
// than these 5 seconds.
constexpr int kDownloadTimeoutMilliseconds = 5000;

/// Waits for the request, at most `timeout` seconds of game time, and disposes of it after the callback.
Engine::Routine AysnRequest(std::shared_ptr<WebRequest> request, Velk::HttpConnCallback callback, float timeout) {
    // A script may keep the request, so dropping it here would not be enough.
    const std::unique_ptr<WebRequest, void (*)(WebRequest*)> disposal(request.get(),
                                                                      [](WebRequest* r) { r->Dispose(); });
    // Stays empty on success; a failure always fills it, and WithResponseText relies on that.
    std::optional<std::string> error;
    // The time is tested before it is advanced. With a timeout of 1 and frames of 0.4 s, the tests
    // see 0, 0.4, 0.8 and 1.2, and the last one ends the wait.
    for (float elapsed = 0; !request->IsDone();) {
        if (elapsed > timeout) {
            error = "timeout";
            break;
        }
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    // A time-out found above takes precedence over the request's own error text.
    if (!error && !request->ErrorText().empty()) error = request->ErrorText();
    callback(!error, error, *request);
}

// Read anew for each request, so a changed limit applies from the next request on.
std::int64_t MaxResponseBytes() {
    return Engine::Local<Framework::HttpLimits>().maxResponseBytes;
}

/// Beside the caller's time-out, silence and trickles end the request as they end every web request.
std::shared_ptr<WebRequest> Send(std::string url, const Engine::WebForm* form) {
    // Sets no time-out of its own: the caller's limit is counted in game time by AysnRequest.
    return WebRequest::Send(std::move(url), {.form = form, .maxBodyBytes = MaxResponseBytes()});
}

// Adapts a callback that takes only text to the one AysnRequest calls. The error is dereferenced
// only on failure, when it is set, and the response text is read only on success.
Velk::HttpConnCallback WithResponseText(Framework::HttpConnCallback callback) {
    return [callback](bool success, const std::optional<std::string>& error, WebRequest& request) {
        callback(success, success ? std::string(request.Text()) : *error);
    };
}

}  // namespace

void Framework::HttpConnnection::RequestWithForm(std::string url, const Engine::WebForm* form,
                                                 HttpConnCallback callback, float timeout) {
    StartRoutine(AysnRequest(Send(std::move(url), form), WithResponseText(std::move(callback)), timeout));
}

namespace Velk {

void HttpConnection::RequestWithForm(std::string url, const Engine::WebForm* form, HttpConnCallback callback,
                                     float timeout) {
    StartRoutine(AysnRequest(Send(std::move(url), form), std::move(callback), timeout));
}

void HttpConnection::Upload(std::string url, const Engine::WebForm& form, int timeout,
                            Framework::HttpConnCallback callback) {
    const Engine::WebOptions options{.form = &form,
                                     .headers = {"upload: 1"},
                                     .timeoutSeconds = static_cast<float>(timeout),
                                     .maxBodyBytes = MaxResponseBytes()};
    // An infinite limit is never exceeded, so AysnRequest waits until the request is done, and
    // timeoutSeconds, which the request itself counts, is the time-out that applies.
    StartRoutine(AysnRequest(WebRequest::Send(std::move(url), options), WithResponseText(std::move(callback)),
                             std::numeric_limits<float>::infinity()));
}

void HttpConnection::UploadContent(std::string url, std::string content, std::string key, std::string token,
                                   int timeout, Framework::HttpConnCallback callback) {
    Engine::Debug::Log(fmt::format("Upload---------  {0}   {0}", content.size()));
    Engine::WebForm form;
    form.AddBinaryData("file", std::move(content));
    form.AddField("key", std::move(key));
    form.AddField("token", std::move(token));
    Upload(std::move(url), form, timeout, std::move(callback));
}

// Both halves of the check are needed. A finished download may still await its watcher's
// end-of-frame report, and replacing download_ then would make the watcher report the wrong one. A
// stopped watcher, in turn, may leave a thread that is still writing.
std::shared_ptr<HTTPDownLoad> HttpConnection::DownLoadFile(std::string url, std::string savePath,
                                                           OnDownloaded callback) {
    // The watcher ends early if the object is deactivated.
    if (download_ && (IsRoutineRunning(watcher_) || download_->Status() == HTTPDownLoad::kRunning)) {
        callback(0, HTTPDownLoad::kFailed, "其他任务正在下载");
        return nullptr;
    }
    download_ = std::make_shared<HTTPDownLoad>(std::move(url), std::move(savePath), kDownloadTimeoutMilliseconds);
    download_->DownLoad();
    // Started after DownLoad, so that the status the watcher polls belongs to this run.
    watcher_ = StartRoutine(WatchDownload(std::move(callback)));
    return download_;
}

Engine::Routine HttpConnection::WatchDownload(OnDownloaded callback) {
    // Waits for at least one end of frame before the first look, so even a download that fails at
    // once is reported later than that. The callback runs once, when the status has left kRunning.
    do {
        co_await Engine::EndOfFrame{};
    } while (download_->Status() == HTTPDownLoad::kRunning);
    // Cleared first, so that the callback can start the next download, and its error blocks none.
    const auto download = std::move(download_);
    callback(download->Progress(), download->Status(), download->Error());
}

}  // namespace Velk
