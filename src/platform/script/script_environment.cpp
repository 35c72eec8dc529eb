#include "platform/script/script_environment.h"

#include "platform/binding/registry.h"
#include "platform/runtime/embedded_files.h"
#include "platform/scene/scene_object.h"
#include "platform/script/native_modules.h"
#include "platform/script/script_loader.h"
#include "platform/script/script_looper.h"

namespace Engine {

namespace {

struct RoutineHost {
    Handle<Component> component;
};

/// A script folder on a desktop need not hold a copy of the binding layer's scripts: the built-in ones stand in.
std::optional<std::string> ReadScript(const std::string& fileName) {
    ScriptLoader& loader = ScriptLoader::Current();
    if (auto bytes = loader.ReadFile(fileName); bytes || loader.fromBundles) return bytes;
    for (const EmbeddedFile& file : BindingScripts()) {
        if (file.path == fileName) return std::string(file.text);
    }
    return std::nullopt;
}

/// Empty when there is no such script.
ScriptFunction LoadScript(ScriptState& state, std::string_view name) {
    const std::string fileName = fmt::format("{}.lua", WithoutLuaExtension(name));
    const std::optional<std::string> bytes = ReadScript(fileName);
    return bytes ? state.Load(*bytes, fileName) : ScriptFunction();
}

ScriptFunction LoadScriptForCaller(std::string_view name) {
    ScriptState* state = ScriptState::Current();
    if (!state) throw Error("the script state is closed");
    return LoadScript(*state, name);
}

template <class Wait>
Routine CallAfter(Wait wait, ScriptFunction step) {
    co_await wait;
    step();
}

template <class Wait>
void Schedule(Wait wait, const ScriptFunction& step) {
    Local<RoutineHost>().component->StartRoutine(CallAfter(wait, step));
}

}  // namespace

Value RunScriptFile(ScriptState& state, std::string_view fileName) {
    const ScriptFunction chunk = LoadScript(state, fileName);
    if (!chunk) throw Error("script '{}' not found:{}", fileName, ScriptLoader::Current().FindFileError(fileName));
    return chunk.Call();
}

ScriptEnvironment::ScriptEnvironment(Component& host) {
    OpenNativeModules(state_);
    state_.Bind(Registry::Get());
    Local<RoutineHost>().component = host;
    RunFile("engine/start.lua");
    looper_ = host.GetSceneObject().AddComponent<ScriptLooper>();
    looper_->Attach(state_);
}

ScriptEnvironment::~ScriptEnvironment() {
    Destroy(looper_.Get());
}

void ScriptEnvironment::AnnounceQuit() {
    // A game that forbids reading undefined globals does so in the table's metatable, which a raw walk passes by.
    for (const auto& [key, value] : state_.Globals().Pairs()) {
        const auto* name = key.If<std::string>();
        const auto* function = value.If<ScriptFunction>();
        if (name && function && *name == "OnApplicationQuit") return (*function)();
    }
}

void BindScriptServices(Registry& registry) {
    /// The binding layer's own services, on which its scripts build loading, printing and routines: a game uses
    /// `require`, `print` and `Engine.Routine` instead.
    registry
        .StaticClass("Engine.Binding")
        /// (name)
        .Static("LoadScript", LoadScriptForCaller)
        .Static("PlacesTried", [](std::string_view name) { return ScriptLoader::Current().FindFileError(name); })
        .Static("FromBundles", [] { return ScriptLoader::Current().fromBundles; })
        .Static("Print", [](std::string_view text) { Local<ScriptOutput>().print(text); })
        .Static("Warn", [](std::string_view text) { Local<ScriptOutput>().warn(text); })
        .Static("ReportError", [](const std::string& message,
                                  const std::string& stack) { Debug::LogException(ScriptError(message, stack)); })
        /// Calls `step()` once, in the next frame.
        .Static("AfterFrame", [](const ScriptFunction& step) { Schedule(NextFrame{}, step); })
        /// Calls `step()` once, at the end of this frame.
        .Static("AtEndOfFrame", [](const ScriptFunction& step) { Schedule(EndOfFrame{}, step); })
        /// Calls `step()` once the game's time has moved on by so many seconds.
        .Static("AfterSeconds", [](float seconds, const ScriptFunction& step) { Schedule(Seconds{seconds}, step); })
        /// Calls `step()` once so many seconds of real time have passed.
        .Static("AfterRealSeconds",
                [](float seconds, const ScriptFunction& step) { Schedule(RealSeconds{seconds}, step); });
}

}  // namespace Engine
