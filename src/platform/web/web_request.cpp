/*
 * Gives the main thread a request to poll, while the work and its result live in a shared WebJob.
 * The constructor either reads a local address on the spot or submits the job to the WebService,
 * whose thread fills it in. The accessors look at the job's `done` before they touch its body or
 * error, which belong to the fetcher until then.
 */
#include "platform/web/web_request.h"

#include <algorithm>
#include <limits>

#include "platform/archive/local_address.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/web/web_form.h"
#include "platform/web/web_service.h"

namespace Engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// About 11.6 days; the cap keeps huge or infinite values within what the millisecond count can
// hold.
constexpr float kLongestWaitSeconds = 1'000'000;

std::chrono::milliseconds ToLimit(float seconds) {
    // Written as a negation so that NaN, too, means no limit.
    if (!(seconds > 0)) return {};
    // Rounds up, because 0 stands for no limit: 0.0004 seconds becomes 1 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(
        std::chrono::duration<float>(std::min(seconds, kLongestWaitSeconds)));
}

HttpRequest ToHttp(const std::string& url, const WebOptions& options) {
    HttpRequest request{
        .url = url,
        .timeout = ToLimit(options.timeoutSeconds),
        .stallTimeout = ToLimit(options.stallSeconds),
        .maxBodyBytes = options.maxBodyBytes > 0 ? options.maxBodyBytes : Local<WebLimits>().maxBodyBytes};
    request.headers = options.headers;
    if (options.form) {
        WebForm::Encoded form = options.form->Encode();
        request.method = HttpMethod::Post;
        request.headers.push_back("Content-Type: " + form.contentType);
        request.body = std::move(form.body);
    }
    return request;
}

// Blocks the caller until the file is read. A failure ends up in the job, as it does for a remote
// request.
void ReadLocal(const std::string& address, std::int64_t maxBytes, WebJob& job) {
    try {
        job.body = ReadLocalAddress(address, maxBytes);
    } catch (const std::exception& error) {
        job.error = error.what();
    }
    job.done = true;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Send(std::string url, const WebOptions& options) {
    return std::make_shared<WebRequest>(std::move(url), options);
}

WebRequest::WebRequest(std::string url, const WebOptions& options)
    : url_(std::move(url)), sentInFrame_(Time::FrameCount()), job_(std::make_shared<WebJob>()) {
    if (IsLocalAddress(url_)) {
        // Within the caller's own bound only: files of the package or the cache, such as videos, may be longer than
        // any reply may.
        ReadLocal(url_, options.maxBodyBytes > 0 ? options.maxBodyBytes : std::numeric_limits<std::int64_t>::max(),
                  *job_);
    } else {
        job_->request = ToHttp(url_, options);
        Local<WebService>().Submit(job_);
    }
}

WebRequest::~WebRequest() {
    Dispose();
}

bool WebRequest::IsDone() {
    // The frame check holds back even a local file, which is finished before the constructor
    // returns, so callers see the same order of events for both kinds.
    return !job_ || (job_->done && Time::FrameCount() != sentInFrame_);
}

float WebRequest::Progress() {
    // Read before IsDone is asked, so that a disposed request throws here instead of reporting 1.
    const float progress = Job().progress;
    return IsDone() ? 1 : std::min(progress, 1.0f);
}

int WebRequest::StatusCode() const {
    return Job().status;
}

std::string_view WebRequest::ErrorText() {
    return IsDone() ? Job().error : std::string_view();
}

std::string_view WebRequest::Bytes() {
    return IsDone() ? Job().body : std::string_view();
}

std::string_view WebRequest::Text() {
    std::string_view text = Bytes();
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::string WebRequest::TakeBytes() {
    return IsDone() ? std::move(Job().body) : std::string();
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // The fetcher may still be writing to the old job.
    Dispose();
    job_ = std::make_shared<WebJob>();
    job_->error = "Request aborted";
    job_->done = true;
    // No frame has this number, so the request counts as done within the very frame it was sent
    // in.
    sentInFrame_ = -1;
}

void WebRequest::Dispose() {
    if (job_) job_->abort.request_stop();
    job_.reset();
}

WebJob& WebRequest::Job() const {
    if (!job_) throw Error("the web request for \"{}\" has been disposed", url_);
    return *job_;
}

}  // namespace Engine
