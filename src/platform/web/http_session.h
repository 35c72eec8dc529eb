#pragma once

#include <exception>
#include <list>
#include <stop_token>

#include "platform/web/http.h"

namespace Engine {

/// HTTP for a worker thread. Connections stay open from one request to the next. One thread uses a session at a time.
class HttpSession {
public:
    /// Gets null for a success, else an HttpError or whatever the receiver threw. Must not throw.
    using Completion = std::function<void(std::exception_ptr)>;

    HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    /// Drops the running requests without completing them.
    ~HttpSession();

    /// Blocks until the response has ended. Throws an HttpError, or whatever the receiver threw. A stop request
    /// ends it at once, as `HttpFailure::Cancelled`.
    void Perform(HttpRequest request, HttpReceiver receiver, std::stop_token stop = {});

    /// Adds a request to those that run side by side in `Advance`.
    void Start(HttpRequest request, HttpReceiver receiver, std::stop_token stop, Completion completion);
    /// Blocks until there is something to do or `Wake` is called, then moves bytes and completes what has ended.
    void Advance();
    /// Any thread.
    void Wake();

private:
    struct Running;
    void Complete(std::list<Running>::iterator running, std::exception_ptr error);

    void* multi_;
    std::list<Running> running_;
};

}  // namespace Engine
