#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/diagnostics/error.h"

namespace Engine {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The engine's console log. Of its lines, only errors and exceptions that the main thread writes also reach the
/// general log file, nimcorax.log. Any thread may write to it; the client's log listeners hear what the main thread
/// writes.
namespace Debug {

/// How much of one message the log keeps, so that a line that quotes a huge value, such as a name that a script
/// passed, stays small.
constexpr size_t kMaxLoggedBytes = 16 * 1024;
/// The message as the log holds it. A longer one keeps its start and its end, cut between characters, and says how
/// many bytes were left out between them.
std::string Bounded(std::string_view message);

/// Writes the message and its stack, each bounded.
void Write(LogKind kind, std::string_view message, std::string_view stack = {});
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// Reports an error that nobody handled, with its Lua stack if it has one. `--strict` fails on these. On the main
/// thread, one that comes back from the same `site` with the same text and stack is written as a count (see
/// repeated_errors.h).
void LogException(const std::exception& error, const void* site = nullptr);

}  // namespace Debug

namespace Detail {
/// One for each kind of guarded action: the place that caught an error.
template <class Action>
inline constexpr char guardSite = 0;
}  // namespace Detail

/// Runs `action`; an error ends the action only and is logged as an exception. Returns whether it ran to its end.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Debug::LogException(error, &Detail::guardSite<std::remove_cvref_t<Action>>);
        return false;
    }
}

}  // namespace Engine
