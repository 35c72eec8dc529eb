#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics/error.h"

namespace Engine {

enum class HttpMethod { Get, Head, Post };

/// Only http and https are spoken, redirects included, and certificates are checked. Bodies are never decoded.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::string> headers;  ///< Each as "Name: value".
    std::string body;
    std::chrono::milliseconds timeout{0};            ///< For the whole exchange; 0 for none.
    std::chrono::milliseconds stallTimeout{30'000};  ///< For any spell in which no byte moves; 0 for none.
    /// A trickle is a stall too: fewer bytes than this in a spell of `stallTimeout` end the exchange as a time-out.
    std::int64_t minBytesPerStallTimeout = 1024;
    /// The longest body that the receiver will take; a longer one is a broken response. 0 for no limit.
    std::int64_t maxBodyBytes = 0;
};

struct HttpResponseHead {
    int status = 0;
    std::int64_t contentLength = -1;  ///< -1 when the server gives none.
    std::int64_t rangeStart = -1;     ///< The first byte that "Content-Range" names; -1 without that header.
};

/// Hears a response whose status is below 400: the head once, then the body. Throwing ends the exchange.
struct HttpReceiver {
    std::function<void(const HttpResponseHead&)> onHead;
    std::function<void(std::string_view piece)> onBody;
};

enum class HttpFailure {
    Unreachable,     ///< Refused, not resolved, or no route.
    Status,          ///< The status is 400 or above.
    Timeout,         ///< Too slow as a whole, or stalled.
    BrokenResponse,  ///< The connection broke, or spoke nonsense, before the head was complete; or the body is too
                     ///< long.
    WrongLength,     ///< The body ended early, or is not as long as it had to be.
    Cancelled,
    Other,
};

class HttpError : public Error {
public:
    HttpError(HttpFailure failure, const std::string& message, int status = 0)
        : Error(message), failure_(failure), status_(status) {}

    HttpFailure Failure() const { return failure_; }
    /// The response's status for `HttpFailure::Status`, else 0.
    int Status() const { return status_; }

private:
    HttpFailure failure_;
    int status_;
};

}  // namespace Engine
