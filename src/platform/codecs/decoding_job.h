#pragma once

#include <chrono>
#include <future>
#include <thread>

namespace Engine {

/// Work on a thread of its own, which the main thread polls. Dropping the job stops the thread and joins it.
template <class Result>
class DecodingJob {
public:
    /// `work` takes a std::stop_token.
    template <class Work>
    explicit DecodingJob(Work work) {
        std::packaged_task<Result(std::stop_token)> task(std::move(work));
        result_ = task.get_future();
        thread_ = std::jthread(std::move(task));
    }

    bool IsDone() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    /// Waits for the work, and gives its result or raises its error. Once only.
    Result Take() {
        thread_.join();
        return result_.get();
    }

private:
    std::future<Result> result_;
    std::jthread thread_;
};

}  // namespace Engine
