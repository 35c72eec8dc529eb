#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/routine.h"
#include "platform/web/http.h"

namespace Engine {

class WebForm;
struct WebJob;

struct WebOptions {
    const WebForm* form = nullptr;     ///< Makes the request a POST.
    std::vector<std::string> headers;  ///< Each as "Name: value".
    float timeoutSeconds = 0;          ///< Real time for the whole request; 0 for none.
    /// The longest spell of real time without a byte, or with fewer than `WebLimits::minBytesPerStall`; 0 for none.
    float stallSeconds = std::chrono::duration<float>(Local<WebLimits>().stallTimeout).count();
    /// The longest response to hold; a longer one fails the request as a broken reply. 0 for `WebLimits`', which
    /// leaves a local file unbounded; one that is given bounds a local file too.
    std::int64_t maxBodyBytes = 0;
};

/// A request that runs in the background while the main thread polls it, or awaits it in a routine. It speaks http,
/// https, "file://PATH" and "jar:file://ARCHIVE!/ENTRY". Failures, a status of 400 and up among them, are never
/// thrown: they show in `ErrorText`. Dropping the request aborts it. Main thread only.
class WebRequest : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Send(std::string url, const WebOptions& options = {});

    WebRequest(std::string url, const WebOptions& options);
    ~WebRequest() override;

    const std::string& Url() const { return url_; }
    /// Not before the frame after the one in which it was sent, unless it is aborted.
    bool IsDone() override;
    /// From 0 to 1; stays 0 until the end when the server gives no length.
    float Progress() override;
    /// 0 until the server has answered.
    int StatusCode() const;
    /// Empty while the request runs, and after a success.
    std::string_view ErrorText();

    /// The response; empty until the request has succeeded.
    std::string_view Bytes();
    /// The same without a byte-order mark.
    std::string_view Text();
    /// Moves the response out, to spare a copy.
    std::string TakeBytes();

    /// Ends a running request with an error.
    void Abort();
    /// Aborts the request and frees its response. It then counts as done, and any other use is an error.
    void Dispose();

private:
    WebJob& Job() const;

    std::string url_;
    int sentInFrame_;
    std::shared_ptr<WebJob> job_;
};

}  // namespace Engine
