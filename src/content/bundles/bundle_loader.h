#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "content/bundles/pending_answers.h"
#include "platform/assets/hash128.h"
#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Engine {
class AssetBundleManifest;
struct ClassInfo;
}  // namespace Engine

namespace Velk {

/// What the bundle manager forwards the scripts' requests to. Each function is called once. Every bundle, asset and
/// scene request keeps its bundle loaded until one UnloadAssetBundle of the same name.
class IBundleLoader : public Engine::Component {
public:
    /// The function gets an AssetBundleObject.
    virtual void LoadAssetBundleAsync(std::string assetBundleName, Engine::ScriptFunction func) = 0;
    /// The function gets the asset, and whether it failed. A null type stands for any.
    virtual void LoadAssetAsync(std::string assetBundleName, std::string assetName, const Engine::ClassInfo* type,
                                Engine::ScriptFunction func) = 0;
    /// The function gets "success" or "fail".
    virtual void LoadSceneAsync(std::string assetBundleName, std::string sceneName, bool isAdditive,
                                Engine::ScriptFunction func) = 0;
    virtual void UnloadAssetBundle(const std::string& assetBundleName) = 0;
    virtual void UnloadUnusedAssetsAsync(Engine::ScriptFunction func) = 0;
    void UnloadUnusedAssets();
    virtual std::string GetDownloadingURL(const std::string& assetBundleName) const = 0;

    // These three raise until the main manifest has been loaded.
    Engine::Hash128 GetAssetBundleHash(const std::string& assetBundleName) const;
    std::vector<std::string> GetAllAssetBundles() const;
    /// Puts a bundle into the engine's bundle cache, without keeping it loaded. The function gets whether it is there.
    void DownloadAndCacheAssetBundleAsync(std::string assetBundleName, Engine::ScriptFunction func);

protected:
    struct Task {
        std::string assetBundleName;
        /// Answers the script, once.
        std::function<void(bool)> func;
    };

    /// How many downloads into the cache may run at once.
    explicit IBundleLoader(int maxTaskCount) : maxTaskCount_(maxTaskCount) {}

    virtual const Engine::AssetBundleManifest& RequireManifest() const = 0;
    /// Runs one task; it calls FreeSlot once, and raises nothing. It ends a frame after calling the function.
    virtual Engine::Routine Download(Task task, std::string url, Engine::Hash128 version) = 0;
    /// Counts a request until its delivery, which holds a load for the scripts.
    void CountRequest(const std::string& key) { ++undelivered_[key].requests; }
    /// Holds the delivered request's load for the scripts. Returns whether an unload came before the delivery, which
    /// the caller is to give effect now.
    bool TakeDelivery(const std::string& key);
    /// Whether the scripts held a load under the key, which they give back.
    bool GiveBackForScripts(const std::string& key);
    /// An unload of a bundle that the scripts hold no load of waits for the delivery of a request, or is refused.
    void UnloadBeforeDelivery(const std::string& key, const std::string& assetBundleName);
    /// An unload beyond the scripts' loads is refused: it would take the count of another holder, such as a bundle
    /// that needs this one.
    static void RefuseUnload(const std::string& assetBundleName);
    void FreeSlot() { --currTaskCount_; }
    /// The downloads still running or queued are heard as failed.
    void TearDown() override;
    int CurrTaskCount() const { return currTaskCount_; }
    size_t QueuedTaskCount() const { return taskQueue_.size(); }

private:
    /// A task with the address and the version of its request.
    struct Queued {
        Task task;
        std::string url;
        Engine::Hash128 version;
    };

    /// What answers the script once; should the loader go before the download ends, it hears false.
    std::function<void(bool)> AnswerOnce(Engine::ScriptFunction func);
    void Schedule(Queued queued);
    Engine::Routine RunTask(Engine::Routine download);

    const int maxTaskCount_;
    int currTaskCount_ = 0;
    std::deque<Queued> taskQueue_;
    /// What the scripts hear of the downloads in flight or queued should the loader go.
    PendingAnswers downloads_;
    /// The requests of a bundle not yet delivered, and how many of them were unloaded.
    struct Undelivered {
        int requests = 0;
        int unloaded = 0;
    };

    std::unordered_map<std::string, int> scriptHolds_;
    std::unordered_map<std::string, Undelivered> undelivered_;
};

}  // namespace Velk
