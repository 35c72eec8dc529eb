#pragma once

#include <functional>

#include "platform/diagnostics/debug.h"
#include "platform/script/script_state.h"

namespace Engine {

class Component;
class ScriptLooper;

/// Where the scripts' `print` and `warn` go. Reached through Local<ScriptOutput>().
struct ScriptOutput {
    std::function<void(std::string_view)> print = Debug::Log;
    std::function<void(std::string_view)> warn = Debug::LogWarning;
};

/// Runs a script that the current ScriptLoader finds, and gives its first result. Raises when there is none.
Value RunScriptFile(ScriptState& state, std::string_view fileName);

/// A script state made ready for a game: the native modules, the declared classes, the binding layer's own scripts
/// (through the current ScriptLoader), routines and the frame events. A client has one at a time.
class ScriptEnvironment {
public:
    /// Script routines run on `host`, and the looper is added beside it.
    explicit ScriptEnvironment(Component& host);
    ~ScriptEnvironment();

    ScriptState& State() { return state_; }

    Value RunFile(std::string_view fileName) { return RunScriptFile(state_, fileName); }

    /// Calls the global OnApplicationQuit, if the scripts have defined one.
    void AnnounceQuit();

private:
    ScriptState state_;
    Handle<ScriptLooper> looper_;
};

/// Declares Engine.Binding, the native half of the scripts in lua/.
void BindScriptServices(Registry& registry);

}  // namespace Engine
