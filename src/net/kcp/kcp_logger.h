#pragma once

#include <fmt/core.h>

#include "net/bytes/byte_order.h"

namespace Framework {

/// The levelled, time-stamped log of everything KCP, written through CLogger. Any thread may use it.
class KcpLogger {
public:
    enum class Level { Disable = 0, Info = 1, Statistics = 2, Verbose = 3 };

    static void SetLevel(Level level);
    static bool IsLogEnabled(Level level);

    static void Log(std::string_view tag, std::string_view content, Level level);
    static void Log(std::string_view tag, ByteView bytes, Level level);
    static void LogError(std::string_view content);

    /// Formats only if the level is enabled.
    template <class... Args>
    static void LogFormat(std::string_view tag, Level level, fmt::format_string<Args...> format, Args&&... args) {
        if (IsLogEnabled(level)) Log(tag, fmt::vformat(format, fmt::make_format_args(args...)), level);
    }

    template <class... Args>
    static void Trace(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        LogFormat(tag, Level::Verbose, format, std::forward<Args>(args)...);
    }

    static std::int32_t GetOpCode(std::int16_t extId, std::uint8_t cmd);
    static void IgnoreLog(std::int16_t extId, std::uint8_t cmd);
    static bool IsIgnoreLog(std::int32_t opCode);
    static bool IsIgnoreLog(std::int16_t extId, std::uint8_t cmd) { return IsIgnoreLog(GetOpCode(extId, cmd)); }
    /// A line about one message, unless its op code is ignored.
    static void Log(std::int16_t extId, std::uint8_t cmd, std::string_view tag, std::string_view content, Level level);
};

}  // namespace Framework
