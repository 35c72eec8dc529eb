#include "platform/runtime/bindings.h"

#include "platform/binding/registry.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/application.h"
#include "platform/runtime/time.h"
#include "platform/script/script_state.h"

namespace Engine {

void BindRuntime(Registry& registry) {
    registry.StaticClass("Engine.Time")
        .StaticProperty("frameCount", &Time::FrameCount)
        .StaticProperty("time", &Time::GameTime)
        .StaticProperty("deltaTime", &Time::DeltaTime)
        .StaticProperty("unscaledTime", &Time::UnscaledTime)
        .StaticProperty("unscaledDeltaTime", &Time::UnscaledDeltaTime)
        .StaticProperty("realTime", &Time::PreciseRealTime)
        .StaticProperty("timeSinceSceneLoad", &Time::TimeSinceSceneLoad)
        .StaticProperty("timeScale", &Time::TimeScale, &Time::SetTimeScale)
        .Constant("fixedDeltaTime", Time::kFixedDeltaTime);

    registry.StaticClass("Engine.Application")
        .Static(
            "Quit", [](int code) { Application::Get().Quit(code); }, Defaults(0))
        .StaticField("targetFrameRate", &Application::targetFrameRate)
        .StaticField("keepAwake", &Application::keepAwake)
        .StaticProperty("dataPath", [] { return Host().dataPath; })
        .StaticProperty("persistentDataPath", [] { return Host().persistentDataPath; })
        .StaticProperty("isHeadless", [] { return Host().headless; })
        .StaticProperty("isDebugBuild", [] { return Host().debugBuild; });

    registry
        .StaticClass("Engine.Debug")
        /// A line of the console log only. `Framework.CLogger.Log` also writes it to the log file, in a debug build,
        /// and `Framework.CLogger.ForceLog` always does.
        .Static("Log", [](const Value& message) { Debug::Log(message.ToText()); })
        /// A warning of the console log only. `Framework.CLogger.LogWarn` also writes it to the log file, in a debug
        /// build.
        .Static("LogWarning", [](const Value& message) { Debug::LogWarning(message.ToText()); })
        /// An error of the console log, with the caller's stack, which also reaches nimcorax.log when the main
        /// thread writes it.
        .Static("LogError", [](const Value& message) {
            Debug::Write(LogKind::Error, message.ToText(), ScriptState::CallerStack());
        });

    registry.Class<AsyncOperation>("Engine.AsyncOperation")
        .ReadOnly("isDone", &AsyncOperation::IsDone)
        .ReadOnly("progress", &AsyncOperation::Progress);
}

}  // namespace Engine
