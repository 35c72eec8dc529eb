#include "platform/web/http_exchange.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "platform/runtime/local.h"
#include "platform/text/strings.h"
#include "platform/web/url.h"

namespace Engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr long kMaxRedirects = 16;
constexpr long kReceiveBufferSize = 128 * 1024;
constexpr int kSwitchingProtocols = 101;
constexpr int kFirstFinalStatus = 200;
constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

/// The address written out in full as libcurl reads it, so that the scheme judged here is the one spoken: libcurl
/// takes "https:/host" for https too. Left as it stands when libcurl cannot read it, which fails the request.
std::string Canonical(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    constexpr unsigned kAsLibcurlReads = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), kAsLibcurlReads) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return url;
    }
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text;
}

/// Whether the address, written out in full, is of `scheme`.
bool HasScheme(std::string_view url, std::string_view scheme) {
    const std::size_t end = url.find("://");
    return end != url.npos && Strings::EqualsIgnoringCase(url.substr(0, end), scheme);
}

bool IsSecure(std::string_view url) {
    return HasScheme(url, "https");
}

bool IsSpoken(std::string_view url) {
    return HasScheme(url, "http") || IsSecure(url);
}

/// The address that a redirect's head names, resolved against the current one as libcurl resolves it, and read with
/// any scheme; empty when it cannot be read so.
std::string RedirectTarget(const char* current, const char* location) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> target(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    constexpr unsigned kAsLibcurlFollows = CURLU_URLENCODE | CURLU_ALLOW_SPACE | CURLU_NON_SUPPORT_SCHEME;
    if (!target || curl_url_set(target.get(), CURLUPART_URL, current, 0) != CURLUE_OK ||
        curl_url_set(target.get(), CURLUPART_URL, location, kAsLibcurlFollows) != CURLUE_OK ||
        curl_url_get(target.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return {};
    }
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text;
}

/// More lines than this that give a head's length make it broken, however alike they are.
constexpr int kMostLengthLines = 8;

/// Whether the line's name starts as the length's does.
bool NamesALength(std::string_view line) {
    constexpr std::string_view kName = "Content-Length";
    return line.size() >= kName.size() && Strings::EqualsIgnoringCase(line.substr(0, kName.size()), kName);
}

HttpError LengthInDoubt() {
    return {HttpFailure::BrokenResponse, "the reply's length is not one number"};
}

/// The blank line that ends a head, or the trailer lines.
bool EndsHead(std::string_view line) {
    return line == "\r\n" || line == "\n";
}

/// More lines than this that name a redirect's address, when the first of them name none, make the head broken.
constexpr std::size_t kMostEmptyLocations = 8;

/// A "Location" line's value without the ASCII spaces around it, as libcurl reads it: other spaces are letters of the
/// address to libcurl, which follows it.
std::string_view AddressIn(std::string_view value) {
    constexpr std::string_view kAsciiSpace = " \t\n\v\f\r";
    value.remove_prefix(std::min(value.find_first_not_of(kAsciiSpace), value.size()));
    return value.substr(0, value.find_last_not_of(kAsciiSpace) + 1);
}

/// The address that a redirect's head names as libcurl follows it: the first "Location" that is not empty, as libcurl
/// passes over empty ones, whose records may keep the line's end. Empty where none names one. Each look-up walks every
/// line of the request, so a head of more empty ones than a few is broken rather than walked for each.
std::string LocationOf(CURL* handle) {
    curl_header* location = nullptr;
    for (std::size_t index = 0; curl_easy_header(handle, "Location", index, CURLH_HEADER, -1, &location) == CURLHE_OK;
         ++index) {
        const std::string_view name = AddressIn(location->value);
        if (!name.empty()) return std::string(name);
        if (index + 1 == kMostEmptyLocations && location->amount > kMostEmptyLocations)
            throw HttpError(HttpFailure::BrokenResponse, "the redirect's address is in doubt");
    }
    return {};
}

/// Whether the head gives its body's length other than as one number: more than once and not alike, or past what a
/// length can be. libcurl would take one of them, or none, without a word, and the end of the body, and where the
/// connection's next reply starts, would be in doubt.
bool DeclaresALengthInDoubt(CURL* handle) {
    std::optional<std::int64_t> declared;
    curl_header* header = nullptr;
    for (std::size_t index = 0;
         curl_easy_header(handle, "Content-Length", index, CURLH_HEADER, -1, &header) == CURLHE_OK; ++index) {
        for (const std::string& element : Strings::Split(header->value, ',')) {
            const std::string_view text = Strings::Trim(element);
            std::int64_t length = -1;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
            if (error != std::errc() || end != text.data() + text.size() || length < 0 ||
                declared.value_or(length) != length)
                return true;
            declared = length;
        }
    }
    return false;
}

/// The number at the start of `text`, or -1.
std::int64_t LeadingNumber(std::string_view text) {
    std::int64_t number = -1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// The first byte and the whole length that "Content-Range" names, as "bytes START-END/TOTAL"; -1 for each one that
/// it does not name.
std::pair<std::int64_t, std::int64_t> ContentRange(CURL* handle) {
    curl_header* header = nullptr;
    if (curl_easy_header(handle, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return {-1, -1};
    std::string_view text = header->value;
    text.remove_prefix(std::min(text.find_first_of("0123456789*"), text.size()));
    const std::size_t slash = text.find('/');
    return {LeadingNumber(text), slash == text.npos ? -1 : LeadingNumber(text.substr(slash + 1))};
}

}  // namespace

HttpExchange::HttpExchange(HttpRequest request, HttpReceiver receiver)
    : request_(std::move(request)),
      receiver_(std::move(receiver)),
      url_(Canonical(Url::EscapeIllegal(request_.url))),
      handle_(curl_easy_init(), curl_easy_cleanup),
      secure_(IsSecure(url_)) {
    if (!handle_) throw HttpError(HttpFailure::Other, "cannot start a request");
    // Without this, a large upload would first wait for a "100 Continue" that many servers never send.
    request_.headers.emplace_back("Expect:");
    for (const std::string& header : request_.headers) {
        curl_slist* list = curl_slist_append(headers_.get(), header.c_str());
        if (!list) throw std::bad_alloc();
        if (!headers_) headers_.reset(list);
    }
    Configure();
}

void HttpExchange::Configure() {
    const auto set = [&](CURLoption option, auto value) {
        const CURLcode result = curl_easy_setopt(Handle(), option, value);
        if (result != CURLE_OK) throw HttpError(HttpFailure::Other, curl_easy_strerror(result));
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // What https protects must not be handed to plain http on a server's word.
    set(CURLOPT_REDIR_PROTOCOLS_STR, secure_ ? kSecureProtocols : kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    // A 307 or a 308 repeats a POST with its body wherever it leads, but the credentials of the address or of an
    // "Authorization" line, and the "Cookie" lines, go to the origin of the first address only.
    set(CURLOPT_UNRESTRICTED_AUTH, 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_USERAGENT, "nimcorax");
    set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    set(CURLOPT_TIMEOUT_MS,
        static_cast<long>(std::clamp<std::int64_t>(request_.timeout.count(), 0, std::numeric_limits<int>::max())));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling does not wait for a name look-up that hangs.
    set(CURLOPT_ERRORBUFFER, errorText_);
    if (const std::string& authorities = Local<HttpTrust>().authorityFile; !authorities.empty())
        set(CURLOPT_CAINFO, authorities.c_str());

    set(CURLOPT_HEADERFUNCTION, OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);

    if (request_.method == HttpMethod::Head) set(CURLOPT_NOBODY, 1L);
    if (request_.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    }
}

void HttpExchange::CheckStall() {
    const auto now = Clock::now();
    if (const auto late = request_.headTimeout; late.count() > 0 && !headDelivered_ && now - started_ > late)
        throw HttpError(HttpFailure::Timeout,
                        fmt::format("time out: the reply's head took more than {} ms", late.count()));
    const auto limit = request_.stallTimeout;
    if (limit.count() <= 0) return;
    if (now - lastActivity_ > limit) {
        throw HttpError(HttpFailure::Timeout, fmt::format("time out: the server was silent for {} ms", limit.count()));
    }
    if (now - spellStart_ <= limit) return;
    if (bytesInSpell_ < request_.minBytesPerStallTimeout) {
        throw HttpError(HttpFailure::Timeout, fmt::format("time out: fewer than {} bytes moved in {} ms",
                                                          request_.minBytesPerStallTimeout, limit.count()));
    }
    spellStart_ = now;
    bytesInSpell_ = 0;
}

void HttpExchange::Moved(std::int64_t bytes) {
    if (bytes <= 0) return;
    lastActivity_ = Clock::now();
    bytesInSpell_ += bytes;
}

void HttpExchange::CheckBodyLength(std::int64_t length) const {
    const std::int64_t limit = request_.maxBodyBytes;
    if (limit > 0 && length > limit) {
        throw HttpError(HttpFailure::BrokenResponse, fmt::format("the reply is longer than {} bytes", limit));
    }
}

void HttpExchange::CheckHeadLength() const {
    const std::int64_t limit = request_.maxHeadBytes;
    if (limit > 0 && headBytes_ > limit) {
        throw HttpError(HttpFailure::BrokenResponse,
                        fmt::format("the reply's header lines are longer than {} bytes", limit));
    }
}

void HttpExchange::Finish(CURLcode result) {
    if (receiverError_) std::rethrow_exception(receiverError_);
    // Every redirect to a scheme that is not followed has been refused at its head, so for an address that is spoken
    // libcurl refuses only the reply's first line: HTTP/0.9, which has none, or a version that it does not speak.
    if (result == CURLE_UNSUPPORTED_PROTOCOL && IsSpoken(url_)) {
        throw HttpError(HttpFailure::BrokenResponse,
                        fmt::format("the reply does not start as HTTP/1 or HTTP/2 does: {}", errorText_));
    }
    // libcurl fails a head line past its own bound as though memory had run out.
    if (result == CURLE_OUT_OF_MEMORY && !headDelivered_) {
        throw HttpError(HttpFailure::BrokenResponse,
                        fmt::format("a header line of the reply is longer than {} bytes", CURL_MAX_HTTP_HEADER));
    }
    if (result != CURLE_OK && Status() < kFirstErrorStatus) {
        throw HttpError(Classify(result), errorText_[0] ? errorText_ : curl_easy_strerror(result));
    }
    // libcurl takes a connection that closes inside the head for a reply without a body, and its lines so far, a
    // length among them that the cut shortened, for the whole head.
    if (!headEnded_) throw HttpError(HttpFailure::BrokenResponse, "the reply ended inside its head");
    DeliverHead();
}

std::size_t HttpExchange::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    return exchange.Receive(count, [&] {
        // libcurl keeps every line, trailers too, for as long as the exchange lasts.
        exchange.headBytes_ += static_cast<std::int64_t>(count);
        exchange.CheckHeadLength();
        const std::string_view line(bytes, count);
        const bool ends = EndsHead(line);
        // Trailer lines come after the head has been delivered, and libcurl passes on no blank line after them.
        if (!exchange.headDelivered_) {
            exchange.headEnded_ = ends;
            // libcurl finds each of them by walking the whole head, so their number is bounded here.
            exchange.lengthLines_ = ends ? 0 : exchange.lengthLines_ + NamesALength(line);
            if (exchange.lengthLines_ > kMostLengthLines) throw LengthInDoubt();
        }
        if (!ends) return;
        const int status = exchange.Status();
        // No request asks for another protocol: libcurl would hand on what follows, a reply's head among it, as the
        // body of a success.
        if (status == kSwitchingProtocols)
            throw HttpError(HttpFailure::BrokenResponse, "the reply switched to a protocol that was not asked for");
        // An interim head has no body, and libcurl walks every line of the request to find one of its lengths: judged
        // at each of a head bound's worth of interim heads, they would cost the square of their number.
        if (status < kFirstFinalStatus) return;
        // A redirect's too: its body, which libcurl passes over, ends where the connection's next reply starts.
        if (DeclaresALengthInDoubt(exchange.Handle())) throw LengthInDoubt();
        const bool isRedirect = status >= kFirstRedirectStatus && status < kFirstErrorStatus;
        // A redirect that names no address is the reply itself, as libcurl takes it.
        const std::string location = isRedirect ? LocationOf(exchange.Handle()) : "";
        // The final head is judged as it ends, so that a declared length past the bound fails before any body.
        if (location.empty()) return exchange.DeliverHead();
        // libcurl reads a redirect's body to pass over it, and none of it counts as moved: a length past the body's
        // bound would hold the request until a stall.
        exchange.CheckBodyLength(exchange.DeclaredLength());
        exchange.CheckRedirect(location);
    });
}

std::size_t HttpExchange::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    return exchange.Receive(count, [&] {
        exchange.DeliverHead();
        exchange.bodyBytes_ += static_cast<std::int64_t>(count);
        exchange.CheckBodyLength(exchange.bodyBytes_);
        if (exchange.receiver_.onBody) exchange.receiver_.onBody({bytes, count});
    });
}

template <class Step>
std::size_t HttpExchange::Receive(std::size_t count, Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // It cannot travel through libcurl's frames.
        receiverError_ = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
    Moved(static_cast<std::int64_t>(count));
    return count;
}

int HttpExchange::OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    exchange.Moved(sent - exchange.bytesSent_);
    exchange.bytesSent_ = sent;
    // Until the reply's head, what libcurl receives is a redirect's body, which it reads only to pass over it; it is
    // bounded as the reply's own.
    if (exchange.headDelivered_ || exchange.receiverError_) return 0;
    const bool stops = exchange.Receive(0, [&] { exchange.CheckBodyLength(received); }) == CURL_WRITEFUNC_ERROR;
    return stops ? 1 : 0;
}

// libcurl follows the schemes that the first address allows, so that an address that a redirect has taken to https
// could be left for plain http by the next; and it would fail a scheme that it does not follow as it fails a reply that
// it cannot read. So each redirect is judged here, as its head ends.
void HttpExchange::CheckRedirect(const std::string& location) const {
    char* current = nullptr;
    if (curl_easy_getinfo(Handle(), CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || !current) return;
    const std::string target = RedirectTarget(current, location.c_str());
    if (target.empty()) throw HttpError(HttpFailure::Other, "a redirect names an address that cannot be read");
    if (IsSecure(current) && !IsSecure(target))
        throw HttpError(HttpFailure::Unreachable, "refused a redirect away from https");
    if (!IsSpoken(target))
        throw HttpError(HttpFailure::Other,
                        fmt::format("refused a redirect to {}", target.substr(0, target.find(':'))));
}

void HttpExchange::DeliverHead() {
    if (headDelivered_) return;
    headDelivered_ = true;
    const int status = Status();
    if (status >= kFirstErrorStatus)
        throw HttpError(HttpFailure::Status, fmt::format("HTTP status {}", status), status);

    const std::int64_t length = DeclaredLength();
    CheckBodyLength(length);
    const auto [rangeStart, rangeTotal] = ContentRange(Handle());
    if (receiver_.onHead) receiver_.onHead({status, length, rangeStart, rangeTotal});
}

std::int64_t HttpExchange::DeclaredLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

int HttpExchange::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

HttpFailure HttpExchange::Classify(CURLcode result) const {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return HttpFailure::Unreachable;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
        case CURLE_PARTIAL_FILE: return HttpFailure::WrongLength;
        case CURLE_GOT_NOTHING:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM: return headDelivered_ ? HttpFailure::WrongLength : HttpFailure::BrokenResponse;
        default: return HttpFailure::Other;
    }
}

}  // namespace Engine
