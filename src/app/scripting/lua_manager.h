#pragma once

#include <optional>
#include <set>

#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Engine {
class ScriptEnvironment;
class ScriptState;
}  // namespace Engine

namespace Velk {

class LuaEventManager;
class LuaLoader;

/// Owns the client's one script state. It runs the hot-update entry when the bundle loader says so, and the game's
/// entry on the message "StartupGame", each after loading its script bundles. It sits at "Root/Managers/LuaManager".
/// One that comes while another runs, in a template say, logs a warning and does nothing.
class LuaManager : public Engine::Component {
public:
    /// Null when there is none, and once it has closed its state.
    static LuaManager* Instance();
    /// Whether a desktop developer has pointed the client at script folders, with a file "luaRootPath.txt".
    static bool IsExeLocalLua();

    LuaManager();
    ~LuaManager() override;

    /// Null before the scripts have started and after `Destroy`.
    Engine::ScriptState* Lua() const;

    bool IsLoadingScripts() const { return !scriptLoad_.expired(); }

    /// Ends the client with a failure status when the first scripts cannot be loaded: nothing else could.
    void StartupLua();
    /// Takes the place of an earlier start that is still waiting. Once the game's entry has run, a further request is
    /// only logged: running it again would start a second game in the same state.
    void StartupGame();
    void GCCollect();
    /// Calls the global OnApplicationQuit and closes the state.
    virtual void Destroy();

    void Awake() override;
    void OnApplicationQuit() override { Destroy(); }
    Engine::QuitRank GetQuitRank() const override { return Engine::QuitRank::Last; }

    std::string hotUpdateScript = "HotUpdate.lua";
    std::string startScript = "Main.lua";

private:
    void OnDestroy() override { Destroy(); }
    void CloseScripts();

    /// A bundle whose scripts the loader has already is not loaded again: the loader would keep the scripts it has
    /// and log each of the others as a second copy.
    Engine::Routine LoadScripts(std::string_view lastName, bool& loaded);

    Engine::Routine StartScripts();
    void OnStartupLua();
    void InitLuaPath();
    void StartHotUpdate();

    Engine::Routine StartGame();
    void OnMainManifestLoaded(std::optional<std::string> error);
    void HandleLoadedLuaScriptFailed(const std::string& message);
    void OnStartupGame();
    void OnLevelLoaded(const std::string& sceneName);

    std::shared_ptr<LuaLoader> loader_;
    std::unique_ptr<Engine::ScriptEnvironment> scripts_;
    Engine::Handle<LuaEventManager> luaEvent_;
    Engine::ScriptTable hotUpdate_;
    Engine::ScriptFunction levelLoaded_;
    Engine::RoutineId gameStart_{};
    bool hasGameStarted_ = false;
    bool isClosing_ = false;  ///< While the quit handler runs, which may destroy the manager and so close it again.
    std::weak_ptr<void> scriptLoad_;  ///< Held by the routine that loads a bundle, however that ends.
    std::set<std::string> loadedBundles_;
};

}  // namespace Velk
