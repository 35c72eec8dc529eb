#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

/// Runs notices in order, guarded, on a thread that starts with the first of them.
class NoticeThread {
public:
    ~NoticeThread() { Stop(); }

    void Post(std::function<void()> notice);
    /// Joins the thread. Notices that are waiting, and later ones, are dropped.
    void Stop();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    bool stopped_ = false;
    std::thread thread_;
};

}  // namespace Engine
