#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/web/http_session.h"

namespace Engine {

/// What a WebRequest shares with the thread that fetches it. `body` and `error` are the fetcher's until `done`.
struct WebJob {
    HttpRequest request;
    std::stop_source abort;
    std::string body;
    std::string error;
    std::atomic<int> status = 0;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;
};

/// The one thread on which all of a client's web requests run side by side.
class WebService {
public:
    WebService();
    void Shutdown();

    void Submit(std::shared_ptr<WebJob> job);

private:
    void Run(const std::stop_token& stop);
    void Start(const std::shared_ptr<WebJob>& job);

    HttpSession session_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<WebJob>> submitted_;
    std::jthread thread_;
};

}  // namespace Engine
