#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// The network's clock, `Local<UtcClock>()`, for any thread. It is set from the calendar once and then runs
/// steadily: a device clock that is put back would stall every retransmission.
class UtcClock {
public:
    struct TimeOfDay {
        int hour, minute, second, millisecond;
    };

    UtcClock();

    /// Milliseconds since 1970-01-01 UTC.
    std::int64_t Now() const;
    /// The clock runs on from this time.
    void Set(std::int64_t milliseconds);

    /// The device's local time, for log lines.
    static TimeOfDay LocalTimeOfDay();

private:
    std::atomic<std::int64_t> offset_ = 0;
};

}  // namespace Engine
