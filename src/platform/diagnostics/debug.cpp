#include "platform/diagnostics/debug.h"

#include <cstdio>

#include <unistd.h>

#include "platform/diagnostics/console_markup.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/diagnostics/repeated_errors.h"
#include "platform/runtime/host.h"
#include "platform/runtime/local.h"

namespace Engine::Debug {

namespace {

thread_local bool delivering = false;

/// A terminal shows the colours of the message's markup; anything else gets the bare text.
void Print(LogKind kind, std::string_view message, std::string_view stack) {
    constexpr const char* kLabels[] = {"error: ", "assert: ", "warning: ", "", "exception: "};
    std::FILE* stream = kind == LogKind::Log ? stdout : stderr;
    const bool isTerminal = isatty(fileno(stream));
    const std::string shown = isTerminal ? ConsoleMarkup::ForTerminal(message) : ConsoleMarkup::Bare(message);
    const std::string shownStack = isTerminal ? ConsoleMarkup::ShownToTerminal(stack) : std::string(stack);
    const std::string line =
        fmt::format("{}{}\n{}{}", kLabels[static_cast<int>(kind)], shown, shownStack, stack.empty() ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

void Deliver(const LogListeners& listeners, LogKind kind, const std::string& message, const std::string& stack) {
    const auto snapshot = listeners.messageLogged.Snapshot();
    delivering = true;
    for (const auto& listener : *snapshot) Guard([&] { listener(message, stack, kind); });
    delivering = false;
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string Bounded(std::string_view message) {
    if (message.size() <= kMaxLoggedBytes) return std::string(message);
    // The end usually says where the value was given, so a quarter of the room goes to it. What is left is room for the
    // note, so that a bounded message stays as it is when it is bounded again.
    constexpr size_t kKept = kMaxLoggedBytes - 64;
    size_t headEnd = kKept * 3 / 4, tailStart = message.size() - kKept / 4;
    while (headEnd > 0 && IsContinuationByte(message[headEnd])) --headEnd;
    while (tailStart < message.size() && IsContinuationByte(message[tailStart])) ++tailStart;
    return fmt::format("{}…[{} bytes left out]…{}", message.substr(0, headEnd), tailStart - headEnd,
                       message.substr(tailStart));
}

void Write(LogKind kind, std::string_view message, std::string_view stack) {
    // A script may hand over the stack too.
    const std::string boundedMessage = Bounded(message), boundedStack = Bounded(stack);
    LogListeners& listeners = Local<LogListeners>();
    if (kind == LogKind::Exception) ++listeners.exceptionCount;
    if (listeners.printToConsole) Print(kind, boundedMessage, boundedStack);
    if (IsMainThread() && !delivering) Deliver(listeners, kind, boundedMessage, boundedStack);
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

void LogException(const std::exception& error, const void* site) {
    const std::string stack = Bounded(StackOf(error));
    if (!IsMainThread()) {
        Write(LogKind::Exception, error.what(), stack);
        return Local<LogListeners>().uncaughtError(error);
    }
    // Bounded before it is kept for comparison with the errors that follow.
    const std::string message = Bounded(error.what());
    if (Local<RepeatedErrors>().Admit(site, message, stack)) return Write(LogKind::Exception, message, stack);
    ++Local<LogListeners>().exceptionCount;
}

}  // namespace Engine::Debug
