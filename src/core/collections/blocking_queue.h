#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace Framework {

/// First in, first out, from any number of threads to one consumer. To stop the consumer, queue an item that says so.
template <class T>
class BlockingQueue {
public:
    void Enqueue(T item) {
        const std::lock_guard lock(mutex_);
        data_.push_back(std::move(item));
        available_.notify_one();
    }

    /// Blocks until there is an item.
    T DequeueUtilAvailable() {
        std::unique_lock lock(mutex_);
        available_.wait(lock, [this] { return !data_.empty(); });
        T item = std::move(data_.front());
        data_.pop_front();
        return item;
    }

private:
    std::mutex mutex_;
    std::condition_variable available_;
    std::deque<T> data_;
};

}  // namespace Framework
