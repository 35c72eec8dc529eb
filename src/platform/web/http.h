#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics/error.h"
#include "platform/runtime/local.h"

namespace Engine {

enum class HttpMethod { Get, Head, Post };

/// The bounds of every HTTP reply, as an `Engine::Local`: each is kept here only, and the settings of each kind of
/// request start from it. Set it before the requests start.
struct WebLimits {
    /// The longest response to hold in memory; a longer one fails the request as a broken reply.
    std::int64_t maxBodyBytes = 64 * 1024 * 1024;
    /// The longest run of a reply's header and trailer lines, those of its redirects included; a longer one fails the
    /// request as a broken reply, whatever its body's bound.
    std::int64_t maxHeadBytes = 256 * 1024;
    /// The longest spell in which no byte moves.
    std::chrono::milliseconds stallTimeout{30'000};
    /// Fewer bytes than this in a spell of the silence time-out are a trickle, which ends the request as a time-out.
    std::int64_t minBytesPerStall = 1024;
};

/// The certificate authorities that https trusts, as an `Engine::Local`, for servers of a private network.
struct HttpTrust {
    std::string authorityFile;  ///< A PEM file, in place of the system's authorities; empty for the system's.
};

/// Only http and https are spoken, redirects included, and certificates are checked. A request that starts over https
/// follows only redirects to https. Bodies are never decoded.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::string> headers;  ///< Each as "Name: value".
    std::string body;
    std::chrono::milliseconds timeout{0};  ///< For the whole exchange; 0 for none.
    /// For any spell in which no byte moves; 0 for none.
    std::chrono::milliseconds stallTimeout = Local<WebLimits>().stallTimeout;
    /// For the reply's head to be whole, its redirects included, however steadily its lines come; 0 for none.
    std::chrono::milliseconds headTimeout{0};
    /// A trickle is a stall too: fewer bytes than this in a spell of `stallTimeout` end the exchange as a time-out.
    std::int64_t minBytesPerStallTimeout = Local<WebLimits>().minBytesPerStall;
    /// The longest body that the receiver will take; a longer one is a broken response, and so is a longer declared
    /// length, at once. 0 for no limit.
    std::int64_t maxBodyBytes = 0;
    /// The same for the header and trailer lines, all of them counted together.
    std::int64_t maxHeadBytes = Local<WebLimits>().maxHeadBytes;
};

struct HttpResponseHead {
    int status = 0;
    std::int64_t contentLength = -1;  ///< -1 when the server gives none.
    std::int64_t rangeStart = -1;     ///< The first byte that "Content-Range" names; -1 without that header.
    std::int64_t rangeTotal = -1;     ///< The whole length that "Content-Range" names; -1 without one.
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
