#pragma once

#include "content/bundles/bundle_loader.h"
#include "content/bundles/pending_answers.h"
#include "platform/binding/callback.h"

namespace Engine {
class AssetBundle;
}

namespace Velk {

/// The script manager, as far as the loaders need it.
struct ScriptStarter {
    /// Whether scripts come from a folder rather than from bundles.
    std::function<bool()> isExeLocalLua = [] { return false; };
    std::function<void()> startupLua = [] {};
};

/// The scripts' way to bundles, assets and scenes. Its loader, once started, starts the scripts. The loads, here and in
/// the loaders and the resource cache on its object, run as lasting routines: a script that deactivates the object does
/// not stop them, nor hold up the ones asked for later.
class BundleManager : public Engine::Component {
public:
    /// Is given the bundle, which it must unload, or null.
    using BundleHandler = Engine::Callback<Engine::AssetBundle*>;

    /// Makes the object "BundleManager" with the framework's loader, or else with the simulation loader.
    static BundleManager& Init(Engine::Transform* parent, bool useFramework, ScriptStarter scripts = {});
    /// The manager that woke last. The scripts may assign to it.
    static Engine::Handle<BundleManager>& Instance();
    /// These two raise when there is none.
    static BundleManager& Require();
    static IBundleLoader& Loader();

    static std::vector<std::string> GetAssetBundleHashs();
    static bool IsVersionCached(const std::string& assetBundleName);
    /// In whole MiB.
    static int DefaultCacheSpaceOccupied();
    static int DefaultCacheSpaceFree();
    static int DefaultCacheMaximumAvailableStorageSpace();
    /// The address of the package's asset folder, without a closing slash.
    static std::string GetStreamingAssetsPath();

    /// Each calls the function once the unloading is over.
    static void UnloadSceneAsync(std::string sceneName, Engine::ScriptFunction func);
    static void UnloadUnusedAssetsAsync(Engine::ScriptFunction func);

    /// The only garbage-collected heap is the scripts'; collecting it lets go of the assets that they no longer use.
    static void GCCollect();

    /// Load a bundle past the resource cache and without its dependencies: by web request, and from its file.
    static void LoadAssetBundleAsync2(const std::string& assetBundleName, BundleHandler callback);
    static void LoadAssetBundleAsync3(const std::string& assetBundleName, BundleHandler callback);

    /// Runs, on the manager, a routine that owes an answer: should the manager go first, `failure` is given instead.
    /// The routine gets what it calls before it answers.
    static void StartAnswering(const std::function<Engine::Routine(PendingAnswers::Answer answered)>& routine,
                               PendingAnswers::Answer failure);

    /// Copies what must leave the expansion file, and then starts the scripts.
    void ProcessCopyObbFile();
    const ScriptStarter& Scripts() const { return scripts_; }

    void Awake() override;

protected:
    void TearDown() override;

private:
    void OnCopyObbFileComplete();

    Engine::Handle<IBundleLoader> loader_;
    ScriptStarter scripts_;
    PendingAnswers answers_;
};

}  // namespace Velk
