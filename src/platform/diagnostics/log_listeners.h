#pragma once

#include <atomic>

#include "platform/binding/callback.h"
#include "platform/diagnostics/debug.h"

namespace Engine {

/// Who hears the engine's log. Reached through Local<LogListeners>().
struct LogListeners {
    /// Message, stack and kind, for messages logged on the main thread only. What a listener itself logs, or raises,
    /// reaches the console but not the listeners.
    CallbackList<const std::string&, const std::string&, LogKind> messageLogged;

    /// An error that reached the Guard of a worker thread, on that thread. Set it before any starts; it must not raise.
    Callback<const std::exception&> uncaughtError;

    /// How many errors nobody handled.
    std::atomic<int> exceptionCount = 0;
    /// Whether messages are printed: to standard output, or standard error from warnings up.
    std::atomic<bool> printToConsole = true;
};

}  // namespace Engine
