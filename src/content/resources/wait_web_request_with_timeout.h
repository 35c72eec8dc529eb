#pragma once

#include "platform/runtime/routine.h"
#include "platform/runtime/time.h"

namespace Framework {

/// Waits, for one frame at least, until the request is done or `timeout` seconds of real time have passed.
inline Engine::Routine WaitWebRequestWithTimeout(std::shared_ptr<Engine::AsyncOperation> request, float timeout) {
    const double waitTime = Engine::Time::PreciseRealTime() + timeout;
    do {
        co_await Engine::NextFrame{};
    } while (!request->IsDone() && Engine::Time::PreciseRealTime() < waitTime);
}

}  // namespace Framework
