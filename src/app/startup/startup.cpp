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
#include "platform/java/java_bridge.h"
#include "platform/reporting/crash_reporter.h"
#include "platform/runtime/application.h"
#include "platform/scene/scene.h"
#include "ui/text/dynamic_font_texture_rebuild_tracker.h"
#include "world/input/touch_dispatcher.h"

namespace Velk {

using namespace Engine;

namespace {

struct StartupChoices {
    bool useFramework = true;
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
    const bool started = Guard([&] {
        TrackClientStarted();
        Framework::LocalStorage::Instance().SetInt("clearCache", 0);
        UseFramework() = true;
        InitFramework();
        BuildRoot();
    });
    if (!started) Application::Get().Quit(Nimcorax::kFailureStatus);
}

void Startup::InitFramework() {
    if (hasStartup_) return;
    Application::Get().keepAwake = true;
    Framework::MainThreadRunner::Instance();
    Framework::MainThreadRunner::RunOnMainThread("Startup.InitFramework", [] { Debug::Log("MainThreadRunner Init"); });
    Framework::FileUtils::Instance().Init();
    Framework::CLogger::Init();
    Framework::PersistentObbFileConfig::Instance().LoadConfig();
    Local<CrashReporter>().EnableExceptionHandler();
    Nimcorax::AddDeviceManagers(GetSceneObject());
    Nimcorax::AddConnectionManagers(GetSceneObject());
    hasStartup_ = true;
}

void Startup::BuildRoot() {
    if (hasBuildRoot_) return;
    SceneObject* root = SceneObject::Find("Root");
    if (!root) throw Error("the start-up scene has no active object \"Root\"");

    Transform& managers = SceneObject::New("Managers", &root->GetTransform()).GetTransform();
    SceneObject::New("ObjectPoolManager", &managers);
    SceneObject::New("TouchDispatcher", &managers).AddComponent<TouchDispatcher>();
    SceneObject::New("DynamicFontTextureRebuildTracker", &managers).AddComponent<DynamicFontTextureRebuildTracker>();
    AddScriptManager(managers);
    BundleManager::Init(&managers, UseFramework(), {LuaManager::IsExeLocalLua, StartScripts});
    hasBuildRoot_ = true;
}

}  // namespace Velk
