/*
 * Runs the game's scripts in two stages. StartupLua loads the binding and bootstrap scripts, opens
 * the script state and calls the hot-update script. StartupGame needs that state: it waits for the
 * resource manifest if the framework is in use, loads the remaining script bundles and runs the
 * start script. One shared slot holds the live manager, and a manager that finds it taken gets no
 * loader and stays idle. Destroy announces the quit, closes the state and frees the slot.
 */
#include "app/scripting/lua_manager.h"

#include "app/client/exit_status.h"
#include "app/scripting/lua_loader.h"
#include "app/scripting/script_bundles.h"
#include "app/startup/startup.h"
#include "content/resources/asset_bundle_dependency.h"
#include "content/resources/resource_cache.h"
#include "core/native/tandem_mgr.h"
#include "core/scripting/lua_event_manager.h"
#include "core/settings/os_def.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/runtime/application.h"
#include "platform/scene/scene.h"
#include "platform/script/script_environment.h"

namespace Velk {

using namespace Engine;
using Framework::OSDef;

namespace {

constexpr const char* kScriptRootFile = "luaRootPath.txt";
constexpr const char* kGameStartRequested = "500866";
constexpr const char* kGameScriptsLoaded = "500867";
constexpr const char* kGameBundles[] = {"framework", "logic"};

struct LiveManager {
    Handle<LuaManager> manager;
};

void Track(const char* eventId) {
    Framework::TandemMgr::sensorsTrack(eventId, "{}", true);
}

ScriptTable RequireTable(const Value& value, std::string_view complaint) {
    const auto* table = value.If<ScriptTable>();
    if (!table) throw Error("{}, not {}", complaint, value.Describe());
    return *table;
}

ScriptFunction RequireFunction(const ScriptTable& table, std::string_view tableName, std::string_view name) {
    // An unset table is treated like one that lacks the function, so the caller gets the error
    // with the table's name either way.
    ScriptFunction function = table ? table.FindFunction(name) : ScriptFunction();
    if (!function) throw Error("{} has no function '{}'", tableName, name);
    return function;
}

}  // namespace

LuaManager* LuaManager::Instance() {
    return Local<LiveManager>().manager.Get();
}

bool LuaManager::IsExeLocalLua() {
    return OSDef::RunOS() == OSDef::Win32 && !OSDef::IsEditor() && Files::IsFile(kScriptRootFile);
}

LuaManager::LuaManager() = default;

// Defined here, where the type that scripts_ owns is complete, as destroying it requires.
LuaManager::~LuaManager() = default;

// Null until OnStartupLua has opened the state, and again after CloseScripts.
ScriptState* LuaManager::Lua() const {
    return scripts_ ? &scripts_->State() : nullptr;
}

// A second manager, as a template that holds one brings, would take the running game's script loader from it.
void LuaManager::Awake() {
    if (Instance()) {
        return Debug::LogWarning(
            fmt::format("{}: a script manager runs already, and this one does nothing", GetSceneObject().Name()));
    }
    Local<LiveManager>().manager = this;
    // An idle manager never gets this far, so StartupGame recognises one by its unset loader_.
    loader_ = ScriptLoader::Install<LuaLoader>();
    Scene::Get().sceneLoaded.Add({this, &LuaManager::OnLevelLoaded});
}

Routine LuaManager::LoadScripts(std::string_view lastName, bool& loaded) {
    const auto inProgress = std::make_shared<bool>();
    scriptLoad_ = inProgress;
    const std::string bundleName = GetLuaBundleName(lastName);
    // Only bundles that did load are remembered. If "framework" loaded and "logic" failed, another
    // StartupGame skips the first and tries the second again.
    loaded = loadedBundles_.contains(bundleName);
    if (loaded) co_return;
    co_await LoadLuaBundleAsync(bundleName, *loader_, loaded);
    if (loaded) loadedBundles_.insert(bundleName);
}

void LuaManager::StartupLua() {
    StartRoutine(StartScripts());
}

Routine LuaManager::StartScripts() {
    // Starts as true so that the start goes on when no bundles have to be loaded.
    bool loaded = true;
    if (loader_->fromBundles && !IsExeLocalLua()) {
        co_await LoadScripts(kBindingName, loaded);
        if (loaded) co_await LoadScripts("bootstrap", loaded);
    }
    if (loaded && Guard([&] { OnStartupLua(); })) {
        // Needs the state that OnStartupLua has just opened.
        StartHotUpdate();
    } else {
        Application::Get().Quit(Nimcorax::kFailureStatus);
    }
}

void LuaManager::OnStartupLua() {
    Debug::Log("OnStartupLua");
    InitLuaPath();
    scripts_ = std::make_unique<ScriptEnvironment>(*this);
}

void LuaManager::InitLuaPath() {
    // The folders added below count only outside bundle mode, since LuaLoader otherwise answers
    // from its added scripts alone.
    const std::string root = IsExeLocalLua() ? Files::Read(kScriptRootFile) : Host().dataPath;
    const std::string game = root + "/Scripts/Lua";
    loader_->AddSearchFolder(game + "/logic");
    loader_->AddSearchFolder(game + "/logicNew");
    loader_->AddSearchPattern(game + "/logic/?/Init.lua");
    loader_->AddSearchPattern(game + "/logicNew/?/Init.lua");
    loader_->AddSearchFolder(root + "/nimcorax-framework/Scripts/Lua");
    loader_->AddSearchFolder(fmt::format("{}/nimcorax-framework/{}/Lua", root, kBindingName));
    loader_->AddSearchFolder(game + "/logic/Librarys");
    loader_->AddSearchFolder(game + "/logic/Librarys/utils");
    loader_->AddSearchFolder(game + "/logic/Librarys/3rd");
    loader_->AddSearchFolder(game + "/bootstrap");
}

void LuaManager::StartHotUpdate() {
    hotUpdate_ = RequireTable(scripts_->RunFile(hotUpdateScript), hotUpdateScript + " must return a table");
    // The table is passed as the first argument, so a Main that is declared with a colon in Lua
    // receives it as self.
    RequireFunction(hotUpdate_, "the hot-update table", "Main")(hotUpdate_);
}

void LuaManager::StartupGame() {
    if (!loader_) return Debug::LogWarning("StartupGame: this script manager does nothing, as another runs");
    // Sent before the check below, so a request that comes after the game has started is tracked
    // too.
    Track(kGameStartRequested);
    if (hasGameStarted_) return Debug::LogWarning("StartupGame: the game has started already");
    // A new request replaces a start that is still waiting, so two never run side by side.
    StopRoutine(gameStart_);
    gameStart_ = StartRoutine(StartGame());
}

Routine LuaManager::StartGame() {
    if (Startup::UseFramework()) {
        Framework::ResourceCache::Instance().LoadMainManifest2("main_manifest",
                                                               {this, &LuaManager::OnMainManifestLoaded});
        // Waits at least one frame, even if the manifest is there already, and has no time limit.
        // A failed load is reported through OnMainManifestLoaded, and another StartupGame stops
        // this wait and begins again.
        do {
            co_await NextFrame{};
        } while (!Framework::AssetBundleDependency::Instance().MainManifest());
    }
    if (loader_->fromBundles) {
        for (const char* name : kGameBundles) {
            bool loaded = false;
            co_await LoadScripts(name, loaded);
            if (!loaded) co_return HandleLoadedLuaScriptFailed(fmt::format("lua {} 加载失败", name));
        }
        Track(kGameScriptsLoaded);
    }
    OnStartupGame();
}

void LuaManager::OnMainManifestLoaded(std::optional<std::string> error) {
    // An empty text counts as success, just as no error does.
    if (error && !error->empty()) HandleLoadedLuaScriptFailed(*error);
}

void LuaManager::HandleLoadedLuaScriptFailed(const std::string& message) {
    // The message is also part of the complaint, so the original failure is not lost when the
    // hot-update table has no such handler.
    RequireFunction(hotUpdate_, fmt::format("{}: the hot-update table", message), "onLoadedLuaScriptFailed")(hotUpdate_,
                                                                                                             message);
}

void LuaManager::OnStartupGame() {
    if (!scripts_) throw Error("the game cannot start: there is no script state");
    // Set before any game script runs, so that a StartupGame called from one is turned away
    // instead of stopping the start in progress. It stays set if a script raises.
    hasGameStarted_ = true;
    scripts_->RunFile(startScript);
    // The start script may have brought about Destroy, which closes the state; nothing below could
    // work then.
    if (!scripts_) return;

    const ScriptTable game = RequireTable(Lua()->Find("Velk.Main"), startScript + " must define Velk.Main as a table");
    luaEvent_ = GetSceneObject().GetOrAddComponent<LuaEventManager>();
    // Unlike Main, this function is optional. It is looked up before Main runs, so that it is in
    // place for a scene that Main loads.
    levelLoaded_ = game.FindFunction("OnLevelWasLoaded");
    RequireFunction(game, "Velk.Main", "Main")();
}

void LuaManager::OnLevelLoaded(const std::string& sceneName) {
    levelLoaded_(sceneName);
}

void LuaManager::GCCollect() {
    if (scripts_) Lua()->CollectGarbage();
}

void LuaManager::Destroy() {
    // isClosing_ turns away a second call that arrives while the quit is being announced. A
    // manager without a state returns before the flag is touched.
    if (!scripts_ || std::exchange(isClosing_, true)) return;
    Scene::Get().sceneLoaded.Remove({this, &LuaManager::OnLevelLoaded});
    // The state closes even when the quit handler raises, which would otherwise be called again as the manager goes.
    try {
        scripts_->AnnounceQuit();
    } catch (const std::exception&) {
        CloseScripts();
        throw;
    }
    CloseScripts();
}

void LuaManager::CloseScripts() {
    if (luaEvent_) luaEvent_->Destroy();
    scripts_.reset();
    isClosing_ = false;
    // From here on Instance() gives null, and the next manager to wake can take the slot.
    Local<LiveManager>().manager = nullptr;
}

}  // namespace Velk
