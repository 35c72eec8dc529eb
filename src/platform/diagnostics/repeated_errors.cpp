#include "platform/diagnostics/repeated_errors.h"

#include <utility>

#include "platform/diagnostics/debug.h"
#include "platform/runtime/time.h"

namespace Engine {

namespace {

constexpr double kCountInterval = 1;

}  // namespace

bool RepeatedErrors::Admit(const void* site, const std::string& message, const std::string& stack) {
    if (closed_) return true;
    const double now = Time::PreciseRealTime();
    const auto [entry, isNew] = errors_.try_emplace({site, message, stack});
    Repeats& repeats = entry->second;
    repeats.lastSeen = now;
    if (isNew) {
        repeats.message = message.substr(0, message.find('\n'));
        repeats.lastWritten = now;
        return true;
    }
    ++repeats.count;
    return false;
}

void RepeatedErrors::Tick() {
    const double now = Time::PreciseRealTime();
    for (auto entry = errors_.begin(); entry != errors_.end();) {
        Repeats& repeats = entry->second;
        const bool stopped = repeats.count == 0 && now - repeats.lastSeen >= kCountInterval;
        if (repeats.count > 0 && now - repeats.lastWritten >= kCountInterval) WriteCount(repeats, now);
        entry = stopped ? errors_.erase(entry) : std::next(entry);
    }
}

void RepeatedErrors::Shutdown() {
    closed_ = true;
    for (auto& [key, repeats] : std::exchange(errors_, {})) {
        if (repeats.count > 0) WriteCount(repeats, Time::PreciseRealTime());
    }
}

void RepeatedErrors::WriteCount(Repeats& repeats, double now) {
    Debug::Write(LogKind::Error,
                 fmt::format("Repeated {} more times: {}", std::exchange(repeats.count, 0), repeats.message));
    repeats.lastWritten = now;
}

}  // namespace Engine
