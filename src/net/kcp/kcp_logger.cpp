/*
 * Filters log lines by level and by op code, then hands them to CLogger with a time stamp, a tag
 * and a colour for the level. The overloads of Log end in the one that takes text and a level,
 * which does the formatting. Errors go straight to CLogger, past the level.
 */
#include "net/kcp/kcp_logger.h"

#include "core/logging/clogger.h"
#include "net/messages/op_code_set.h"
#include "platform/runtime/local.h"
#include "platform/sockets/utc_clock.h"

namespace Framework {

namespace {

struct KcpLogSettings {
    std::atomic<KcpLogger::Level> kcp_level = KcpLogger::Level::Info;
    OpCodeSet ignoreLogCmds;
};

KcpLogSettings& Settings() {
    return Engine::Local<KcpLogSettings>();
}

std::string_view ColorOf(KcpLogger::Level level) {
    switch (level) {
        case KcpLogger::Level::Info: return "#FFC0CB";
        case KcpLogger::Level::Statistics: return "#74ABE0";
        case KcpLogger::Level::Verbose: return "#F3DBA9";
        default: return {};
    }
}

}  // namespace

void KcpLogger::SetLevel(Level level) {
    Settings().kcp_level = level;
}

bool KcpLogger::IsLogEnabled(Level level) {
    const Level current = Settings().kcp_level;
    // At Statistics (2), lines of Info (1) and Statistics pass and Verbose (3) does not. The
    // second test is for a line of level Disable, which would otherwise pass at Disable, since 0
    // >= 0.
    return current >= level && current > Level::Disable && CLogger::Switches().enableLog;
}

void KcpLogger::Log(std::string_view tag, std::string_view content, Level level) {
    if (!IsLogEnabled(level)) return;
    const auto [hour, minute, second, millisecond] = Engine::UtcClock::LocalTimeOfDay();
    CLogger::Log(fmt::format("[{:02}:{:02}:{:02} {:03}][{}] {}", hour, minute, second, millisecond, tag, content),
                 ColorOf(level));
}

void KcpLogger::Log(std::string_view tag, ByteView bytes, Level level) {
    // Tested before the call, so that no dump is built for a line that would be dropped.
    if (IsLogEnabled(level)) Log(tag, DecimalDump(bytes), level);
}

void KcpLogger::LogError(std::string_view content) {
    CLogger::LogError(content);
}

std::int32_t KcpLogger::GetOpCode(std::int16_t extId, std::uint8_t cmd) {
    return OpCodeOf(extId, cmd);
}

void KcpLogger::IgnoreLog(std::int16_t extId, std::uint8_t cmd) {
    Settings().ignoreLogCmds.Add(GetOpCode(extId, cmd));
}

bool KcpLogger::IsIgnoreLog(std::int32_t opCode) {
    return Settings().ignoreLogCmds.Contains(opCode);
}

void KcpLogger::Log(std::int16_t extId, std::uint8_t cmd, std::string_view tag, std::string_view content, Level level) {
    if (!IsIgnoreLog(extId, cmd)) Log(tag, content, level);
}

}  // namespace Framework
