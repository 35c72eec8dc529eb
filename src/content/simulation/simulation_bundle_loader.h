#pragma once

#include <functional>

#include "content/bundles/bundle_loader.h"
#include "content/bundles/pending_answers.h"

namespace Velk {

/// The loader that does without the resource cache: it drives the AssetBundleManager. When it starts, it loads the
/// manifest and then has the bundle manager copy the expansion file's files and start the scripts.
class SimulationBundleLoader : public IBundleLoader {
public:
    SimulationBundleLoader() : IBundleLoader(10) {}

    void Awake() override;
    void Start() override;

    /// The function also gets whether the bundle failed; the first argument is then nil.
    void LoadAssetBundleAsync(std::string assetBundleName, Engine::ScriptFunction func) override;
    void LoadAssetAsync(std::string assetBundleName, std::string assetName, const Engine::ClassInfo* type,
                        Engine::ScriptFunction func) override;
    void LoadSceneAsync(std::string assetBundleName, std::string sceneName, bool isAdditive,
                        Engine::ScriptFunction func) override;
    void UnloadAssetBundle(const std::string& assetBundleName) override;
    void UnloadUnusedAssetsAsync(Engine::ScriptFunction func) override;
    std::string GetDownloadingURL(const std::string& assetBundleName) const override;

protected:
    /// The loads still in flight are heard as failed.
    void TearDown() override;

private:
    using Answer = std::function<void()>;

    /// What a request's delivery does: it holds the load for the scripts, and gives effect to an unload that came
    /// before it.
    Answer DeliveryOf(std::string name);

    /// What the scripts hear of the loads in flight should the loader go.
    PendingAnswers answers_;
    const Engine::AssetBundleManifest& RequireManifest() const override;
    Engine::Routine Download(Task task, std::string url, Engine::Hash128 version) override;
};

}  // namespace Velk
