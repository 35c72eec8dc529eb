#pragma once

#include <string_view>

#include "platform/diagnostics/error.h"

namespace Engine {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The engine's console log. Any thread may write to it; see log_listeners.h for hearing it.
namespace Debug {

void Write(LogKind kind, std::string_view message, std::string_view stack = {});
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// Reports an error that nobody handled, with its Lua stack if it has one. `--strict` fails on these.
void LogException(const std::exception& error);

}  // namespace Debug

/// Runs `action`; an error ends the action only and is logged as an exception. Returns whether it ran to its end.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return false;
    }
}

}  // namespace Engine
