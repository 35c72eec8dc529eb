#pragma once

#include <functional>

#include "content/bundles/bundle_loader.h"
#include "platform/binding/callback.h"

namespace Framework {
class Resource;
}

namespace Velk {

/// The framework's loader, on top of the resource cache. When it starts, it puts the cache into bundle mode, loads the
/// local version and starts the scripts.
class NimCoraxBundleLoader : public IBundleLoader {
public:
    /// Seconds of real time that a download into the cache is waited for.
    static constexpr float TIMEOUT = 20;

    NimCoraxBundleLoader() : IBundleLoader(5) {}

    void Start() override;

    void LoadAssetBundleAsync(std::string assetBundleName, Engine::ScriptFunction func) override;
    void LoadAssetAsync(std::string assetBundleName, std::string assetName, const Engine::ClassInfo* type,
                        Engine::ScriptFunction func) override;
    void LoadSceneAsync(std::string assetBundleName, std::string sceneName, bool isAdditive,
                        Engine::ScriptFunction func) override;
    /// The cache is swept in the next frame.
    void UnloadAssetBundle(const std::string& assetBundleName) override;
    /// Calls the function at once, without waiting.
    void UnloadUnusedAssetsAsync(Engine::ScriptFunction func) override;
    std::string GetDownloadingURL(const std::string& assetBundleName) const override;

protected:
    /// The asset and scene loads of bundles at hand are heard as failed.
    void TearDown() override;

private:
    /// Each request is counted until its delivery, which takes a reference for the scripts. A request whose loader is
    /// gone by then is only told so.
    void RequestBundle(const std::string& name, Engine::Callback<Framework::Resource&> onDelivered,
                       std::function<void()> onGone);
    void TakeDelivery(Framework::Resource& res);
    const Engine::AssetBundleManifest& RequireManifest() const override;
    Engine::Routine Download(Task task, std::string url, Engine::Hash128 version) override;

    int sweepOrderedInFrame_ = -1;
    /// What the scripts hear of the asset and scene loads under way should the loader go.
    PendingAnswers answers_;
};

}  // namespace Velk
