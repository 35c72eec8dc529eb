/*
 * Derives calendar time from the steady clock plus an offset, so changes to the device's clock do
 * not reach Now; LocalTimeOfDay reads the device's clock afresh.
 */
#include "platform/sockets/utc_clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

template <class Clock>
std::int64_t Milliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

UtcClock::UtcClock() {
    Set(Milliseconds<std::chrono::system_clock>());
}

std::int64_t UtcClock::Now() const {
    return Milliseconds<std::chrono::steady_clock>() + offset_;
}

void UtcClock::Set(std::int64_t milliseconds) {
    // Set(5000) at steady time 1200 stores 3800; 100 ms later Now returns 1300 + 3800 = 5100.
    offset_ = milliseconds - Milliseconds<std::chrono::steady_clock>();
}

UtcClock::TimeOfDay UtcClock::LocalTimeOfDay() {
    const std::int64_t now = Milliseconds<std::chrono::system_clock>();
    const auto seconds = static_cast<std::time_t>(now / 1000);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now % 1000)};
}

}  // namespace Engine
