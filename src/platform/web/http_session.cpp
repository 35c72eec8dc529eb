/*
 * Runs any number of HTTP transfers side by side on one curl multi handle, inside whichever thread
 * calls Advance. Start puts a Running in the list, and its constructor registers the transfer with
 * curl; Advance waits, lets curl move bytes, notes results, then completes what has ended. Perform
 * is the blocking form: it starts a request and calls Advance until its own completion has run,
 * which moves the session's other requests along too.
 */
#include "platform/web/http_session.h"

#include <limits>
#include <optional>

#include "platform/web/http_exchange.h"

namespace Engine {

namespace {

// A silent server causes no socket event, so the wait has to end by itself for CheckStall to get
// its turn.
constexpr int kStallCheckMilliseconds = 50;

CURLM* CreateMulti() {
    // A static local, so the global start-up runs once per process even with several threads; a
    // failure is remembered and fails later sessions too.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialized == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw HttpError(HttpFailure::Other, "cannot start the HTTP library");
    return multi;
}

template <class Action>
std::exception_ptr ErrorOf(Action action) {
    try {
        action();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

}  // namespace

struct HttpSession::Running {
    Running(HttpSession& session, HttpRequest request, HttpReceiver receiver, std::stop_token stopToken)
        : multi(session.multi_),
          exchange(std::move(request), std::move(receiver)),
          stop(std::move(stopToken)),
          wakeOnStop(stop, [&session] { session.Wake(); }) {
        // If this throws, the destructor does not run, so a handle that was never added is not
        // removed either.
        const CURLMcode added = curl_multi_add_handle(multi, exchange.Handle());
        if (added != CURLM_OK) throw HttpError(HttpFailure::Other, curl_multi_strerror(added));
        // Lets Advance get from a curl message back to this object. The address stays good because
        // list nodes do not move.
        curl_easy_setopt(exchange.Handle(), CURLOPT_PRIVATE, this);
    }

    // Runs before the members are destroyed, so the handle leaves the multi while the exchange
    // still exists.
    ~Running() { curl_multi_remove_handle(multi, exchange.Handle()); }

    // Throws for a failure; returns for a success, and while the exchange goes on.
    void Check() {
        // Comes first, so a stop wins over a result that arrived in the same round.
        if (stop.stop_requested()) throw HttpError(HttpFailure::Cancelled, "Request aborted");
        if (result) return exchange.Finish(*result);
        exchange.CheckStall();
    }

    CURLM* multi;
    HttpExchange exchange;
    std::stop_token stop;
    std::stop_callback<std::function<void()>> wakeOnStop;
    Completion completion;
    std::optional<CURLcode> result;
};

HttpSession::HttpSession() : multi_(CreateMulti()) {}

HttpSession::~HttpSession() {
    // Each Running needs the multi handle to unregister itself, so the list must be emptied before
    // the cleanup.
    running_.clear();
    curl_multi_cleanup(multi_);
}

void HttpSession::Perform(HttpRequest request, HttpReceiver receiver, std::stop_token stop) {
    // Empty means still running; a held null pointer means success.
    std::optional<std::exception_ptr> outcome;
    Start(std::move(request), std::move(receiver), std::move(stop), [&](std::exception_ptr error) { outcome = error; });
    while (!outcome) Advance();
    if (*outcome) std::rethrow_exception(*outcome);
}

void HttpSession::Start(HttpRequest request, HttpReceiver receiver, std::stop_token stop, Completion completion) {
    const auto error =
        ErrorOf([&] { running_.emplace_back(*this, std::move(request), std::move(receiver), std::move(stop)); });
    // A request that could not be added is not in the list, so its completion is called right
    // here, before Start returns.
    if (error) return completion(error);
    running_.back().completion = std::move(completion);
}

void HttpSession::Advance() {
    // With nothing running there is no stall to look for, so the wait lasts until Wake ends it.
    const int wait = running_.empty() ? std::numeric_limits<int>::max() : kStallCheckMilliseconds;
    curl_multi_poll(multi_, nullptr, 0, wait, nullptr);
    int count = 0;
    curl_multi_perform(multi_, &count);
    // Results are only noted here: completing removes the handle, and curl's message does not
    // outlive that.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        void* running = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
        if (message->msg == CURLMSG_DONE) static_cast<Running*>(running)->result = message->data.result;
    }

    for (auto next = running_.begin(); next != running_.end();) {
        // Steps on before Complete erases the element, which would invalidate its iterator.
        const auto running = next++;
        const auto error = ErrorOf([&] { running->Check(); });
        if (error || running->result) Complete(running, error);
    }
}

void HttpSession::Wake() {
    curl_multi_wakeup(multi_);
}

void HttpSession::Complete(std::list<Running>::iterator running, std::exception_ptr error) {
    // Moved out first, because erasing destroys the Running that holds it. By the time the
    // callback runs, the transfer is unregistered and gone from the list.
    const Completion completion = std::move(running->completion);
    running_.erase(running);
    completion(std::move(error));
}

}  // namespace Engine
