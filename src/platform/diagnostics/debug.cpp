#include "platform/diagnostics/debug.h"

#include <cstdio>

namespace Engine::Debug {

void Write(LogKind, std::string_view message, std::string_view stack) {
    fmt::print(stderr, "{}\n{}", message, stack);
}

void Log(std::string_view message) {
    Write(LogKind::Log, message);
}

void LogWarning(std::string_view message) {
    Write(LogKind::Warning, message);
}

void LogError(std::string_view message) {
    Write(LogKind::Error, message);
}

void LogException(const std::exception& error) {
    Write(LogKind::Exception, error.what(), StackOf(error));
}

}  // namespace Engine::Debug
