#pragma once

#include <fmt/core.h>

#include "core/logging/clogger.h"

namespace Framework {

/// An ordinary log line that begins with the socket type. It is formatted only if such lines are on.
template <class... Args>
void LogTcp(int socketType, std::string_view color, fmt::format_string<Args...> format, Args&&... args) {
    if (!CLogger::Switches().enableLog) return;
    CLogger::Log(std::to_string(socketType) + fmt::vformat(format, fmt::make_format_args(args...)), color);
}

inline constexpr std::string_view kOutcomeColor = "#FF00FF";
inline constexpr std::string_view kLossColor = "#ff0000";

}  // namespace Framework
