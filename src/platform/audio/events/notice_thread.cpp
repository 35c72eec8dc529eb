/*
 * Callers queue notices under a mutex, and one worker takes the whole queue at a time and runs it
 * in posting order.
 */
#include "platform/audio/events/notice_thread.h"

#include <utility>

#include "platform/diagnostics/debug.h"

namespace Engine {

void NoticeThread::Post(std::function<void()> notice) {
    const std::lock_guard lock(mutex_);
    if (stopped_) return;
    waiting_.push_back(std::move(notice));
    if (!thread_.joinable()) thread_ = std::thread(&NoticeThread::Run, this);
    wake_.notify_one();
}

void NoticeThread::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void NoticeThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopped_ || !waiting_.empty(); });
        if (stopped_) return;
        const auto notices = std::exchange(waiting_, {});
        // Unlocked while they run, so that a notice may itself call Post, which takes the same
        // mutex.
        lock.unlock();
        for (const auto& notice : notices) Guard(notice);
        lock.lock();
    }
}

}  // namespace Engine
