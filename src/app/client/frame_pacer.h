#pragma once

#include <chrono>

namespace Nimcorax {

/// Spaces frames evenly in real time.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// `lastStart` stands for the start of a frame before the first.
    explicit FramePacer(Clock::time_point lastStart = Clock::now()) : lastStart_(lastStart) {}

    /// Sleeps until the next frame is due, and gives the seconds since the last one began, but no more than
    /// `Engine::Time::kMaxDeltaTime`. Time that has been lost is not made up for. A rate of 0 or less is the default
    /// one.
    float WaitForNextFrame(int framesPerSecond);

private:
    Clock::time_point due_;  ///< Long past at first: the first frame does not wait.
    Clock::time_point lastStart_;
};

}  // namespace Nimcorax
