#pragma once

#include "core/logging/clogger.h"
#include "platform/runtime/time.h"
#include "platform/text/numbers.h"

/// What the loaders' log lines are made of.
namespace Velk::LoadLog {

/// An ordinary log line, which is only formatted when it would be written.
template <class... Args>
void Write(fmt::format_string<const Args&...> format, const Args&... args) {
    if (Framework::CLogger::Switches().enableLog) Framework::CLogger::Log(fmt::format(format, args...));
}

constexpr std::string_view Was(bool loaded) {
    return loaded ? " was" : " was not";
}

/// A point in real time; the default is now.
struct Moment {
    double seconds = Engine::Time::PreciseRealTime();

    std::string SecondsUntil(const Moment& later) const {
        return Engine::Numbers::ToText(static_cast<float>(later.seconds - seconds));
    }
    std::string SecondsAgo() const { return SecondsUntil({}); }
};

}  // namespace Velk::LoadLog
