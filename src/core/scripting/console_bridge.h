#pragma once

#include "core/singletons/scene_singleton.h"
#include "platform/diagnostics/log_listeners.h"
#include "platform/runtime/local.h"

namespace Velk {

/// Hands each message of the engine's log to one script function.
class ConsoleBridge final : public Singleton<ConsoleBridge> {
public:
    /// Gets the message, its stack and its kind: 0 error, 1 assert, 2 warning, 3 log, 4 exception.
    Engine::ScriptFunction logCall;

    void Awake() override {
        Engine::Local<Engine::LogListeners>().messageLogged.Add({this, &ConsoleBridge::HandleLog});
    }

    void OnDestroy() override {
        Singleton::OnDestroy();
        Engine::Local<Engine::LogListeners>().messageLogged.Remove({this, &ConsoleBridge::HandleLog});
    }

private:
    void HandleLog(const std::string& message, const std::string& stack, Engine::LogKind kind) {
        logCall(message, stack, kind);
    }
};

}  // namespace Velk
