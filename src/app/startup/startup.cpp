#include "app/startup/startup.h"

#include "app/client/exit_status.h"
#include "app/scripting/lua_manager.h"
#include "app/startup/services.h"
#include "content/bundles/bundle_manager.h"
#include "content/expansion/persistent_obb_file_config.h"
#include "content/paths/file_utils.h"
#include "core/logging/clogger.h"
#include "core/scheduling/main_thread_runner.h"
#include "core/settings/local_storage.h"
#include "platform/assets/resources.h"
#include "platform/debug_gui/debug_gui.h"
#include "platform/input/input.h"
#include "platform/java/java_bridge.h"
#include "platform/reporting/crash_reporter.h"
#include "platform/runtime/application.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "ui/text/dynamic_font_texture_rebuild_tracker.h"
#include "world/input/touch_dispatcher.h"

namespace Velk {

using namespace Engine;

namespace {

struct StartupChoices {
    bool useFramework = true;
    bool clearCache1 = false, clearCache2 = false;
};

/// Each step runs once in the process, whichever start-up component asks.
struct StartupProgress {
    bool hasStartup = false;
    bool hasBuildRoot = false;
};

void TrackClientStarted() {
    try {
        Local<JavaBridge>().Call(JavaBridge::kSdkClass, "sensorsTrack",
                                 R"({"isFlush":true,"eventId":"500785","properties":"{}"})");
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("startup sensors error: {}", error.what()));
    }
}

void AddScriptManager(Transform& managers) {
    if (Scene::Get().FindFirst<LuaManager>()) return;
    auto* original = Resources::Load<SceneObject>("Prefabs/LuaManager");
    if (!original || !original->GetComponentInChildren<LuaManager>()) {
        throw Error("the built-in template Prefabs/LuaManager is missing or holds no script manager");
    }
    Instantiate(*original, &managers).SetName("LuaManager");
}

void StartScripts() {
    LuaManager* manager = LuaManager::Instance();
    if (!manager) throw Error("there is no script manager to start");
    manager->StartupLua();
}

}  // namespace

bool& Startup::UseFramework() {
    return Local<StartupChoices>().useFramework;
}

void Startup::Start() {
    if (!Nimcorax::ClaimTheStart("Startup")) return;
    hasFailed_ = !Guard([&] {
        TrackClientStarted();
        Framework::LocalStorage::Instance().SetInt("clearCache", 0);
        UseFramework() = true;
        InitFramework();
        BuildRoot();
    });
    const bool offersPanel = !Local<StartupProgress>().hasStartup && Host().debugBuild && !Host().headless;
    if (hasFailed_ && !offersPanel) Application::Get().Quit(Nimcorax::kFailureStatus);
}

void Startup::Update() {
    if (Local<StartupProgress>().hasStartup || !Host().debugBuild) return;
    pressTime_ = Input::Get().GetMouseButton(0) ? pressTime_ + Time::DeltaTime() : 0;
    showGUI_ |= pressTime_ > 1;
}

void Startup::OnGUI() {
    if (Local<StartupProgress>().hasStartup || !showGUI_) return;
    StartupChoices& choices = Local<StartupChoices>();
    bool changed = false;
    const auto toggle = [&](bool& choice, std::string_view text) {
        const bool before = std::exchange(choice, DebugGui::Toggle(choice, text, {200, 100}));
        changed |= choice != before;
    };
    DebugGui::BeginArea({10, 100, 300, 800});
    toggle(choices.useFramework, "use Framework");
    toggle(choices.clearCache1, "清理缓存");
    toggle(choices.clearCache2, "清理缓存和存档");
    DebugGui::EndArea();
    if (changed)
        Framework::LocalStorage::Instance().SetInt("clearCache", choices.clearCache2 ? 2 : choices.clearCache1 ? 1 : 0);
}

void Startup::OnApplicationQuit() {
    if (hasFailed_) Application::Get().Quit(Nimcorax::kFailureStatus);
}

void Startup::InitFramework() {
    bool& hasStartup = Local<StartupProgress>().hasStartup;
    if (hasStartup) return;
    Application::Get().keepAwake = true;
    Framework::MainThreadRunner::Instance();
    Framework::MainThreadRunner::RunOnMainThread("Startup.InitFramework", [] { Debug::Log("MainThreadRunner Init"); });
    Framework::FileUtils::Instance().Init();
    Framework::CLogger::Init();
    Framework::PersistentObbFileConfig::Instance().LoadConfig();
    Local<CrashReporter>().EnableExceptionHandler();
    Nimcorax::AddDeviceManagers(GetSceneObject());
    Nimcorax::AddConnectionManagers(GetSceneObject());
    hasStartup = true;
}

void Startup::BuildRoot() {
    bool& hasBuildRoot = Local<StartupProgress>().hasBuildRoot;
    if (hasBuildRoot) return;
    SceneObject* root = SceneObject::Find("Root");
    if (!root) throw Error("the start-up scene has no active object \"Root\"");

    Transform& managers = SceneObject::New("Managers", &root->GetTransform()).GetTransform();
    SceneObject::New("ObjectPoolManager", &managers);
    SceneObject::New("TouchDispatcher", &managers).AddComponent<TouchDispatcher>();
    SceneObject::New("DynamicFontTextureRebuildTracker", &managers).AddComponent<DynamicFontTextureRebuildTracker>();
    AddScriptManager(managers);
    BundleManager::Init(&managers, UseFramework(), {LuaManager::IsExeLocalLua, StartScripts});
    hasBuildRoot = true;
}

}  // namespace Velk
