#include "app/client/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/runtime/time.h"

namespace Nimcorax {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    constexpr int kDefaultRate = 60;
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);

    const Clock::time_point start = Clock::now();
    // After a stall, a frame of its whole length would move the game on at once and crowd it with fixed steps.
    return std::min(std::chrono::duration<float>(start - std::exchange(lastStart_, start)).count(),
                    Engine::Time::kMaxDeltaTime);
}

}  // namespace Nimcorax
