#pragma once

#include <exception>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "platform/web/http.h"

namespace Engine {

/// One request and its response on a libcurl handle, which an HttpSession drives.
class HttpExchange {
public:
    HttpExchange(HttpRequest request, HttpReceiver receiver);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    CURL* Handle() const { return handle_.get(); }
    /// Throws once no byte has moved for the request's stall time-out, or too few have in one such spell, or the head
    /// is late.
    void CheckStall();
    /// Throws whatever made the exchange fail, given libcurl's verdict.
    void Finish(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);
    /// Runs one step of taking `count` bytes, and gives libcurl what tells it to go on or to stop.
    template <class Step>
    std::size_t Receive(std::size_t count, Step step);

    void Configure();
    void Moved(std::int64_t bytes);
    void CheckBodyLength(std::int64_t length) const;
    void CheckHeadLength() const;
    /// Throws for a redirect to `location`, of a head that has ended, that is not to be followed.
    void CheckRedirect(const std::string& location) const;
    void DeliverHead();
    /// The body's length that the last head gives; -1 for none.
    std::int64_t DeclaredLength() const;
    int Status() const;
    HttpFailure Classify(CURLcode result) const;

    HttpRequest request_;
    HttpReceiver receiver_;
    std::string url_;  ///< As libcurl reads it.
    char errorText_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_;
    bool secure_;  ///< Started over https.
    Clock::time_point started_ = Clock::now();
    Clock::time_point lastActivity_ = started_;
    Clock::time_point spellStart_ = lastActivity_;
    std::int64_t bytesInSpell_ = 0;
    std::int64_t headBytes_ = 0;
    std::int64_t bodyBytes_ = 0;
    curl_off_t bytesSent_ = 0;
    bool headDelivered_ = false;
    int lengthLines_ = 0;     ///< In the head so far.
    bool headEnded_ = false;  ///< The last head so far has come to its blank line.
    std::exception_ptr receiverError_;
};

}  // namespace Engine
