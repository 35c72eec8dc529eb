#pragma once

#include <chrono>

namespace Nimcorax {

/// Spaces frames evenly in real time.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began. Time that has been lost
    /// is not made up for. A rate of 0 or less is the default one.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_;  ///< Long past at first: the first frame does not wait.
    Clock::time_point lastStart_ = Clock::now();
};

}  // namespace Nimcorax
