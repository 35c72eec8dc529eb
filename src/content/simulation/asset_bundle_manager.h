#pragma once

#include <optional>
#include <unordered_map>

#include "platform/assets/asset_bundle.h"
#include "platform/assets/hash128.h"

namespace Engine {
class AssetBundleManifest;
class BundleRequest;
}  // namespace Engine

namespace Velk {

struct LoadedAssetBundle {
    Engine::Handle<Engine::AssetBundle> assetBundle;
    int referencedCount = 1;
};

/// A request to the AssetBundleManager, for a routine to wait on. It waits for a bundle with all its dependencies, and
/// then for the work that it starts on that bundle, if any. A failed download ends it too.
class AssetBundleLoadOperation : public Engine::AsyncOperation {
public:
    using Work = std::function<std::shared_ptr<Engine::AssetRequest>(Engine::AssetBundle&)>;

    AssetBundleLoadOperation(std::string assetBundleName, Work work)
        : assetBundleName_(std::move(assetBundleName)), work_(std::move(work)) {}

    bool IsDone() override;
    bool Succeeded() const { return bundle_ && (!request_ || request_->Succeeded()); }
    Engine::AssetBundle* Bundle() const { return bundle_.Get(); }
    Engine::Object* GetAsset() const { return request_ ? request_->Asset() : nullptr; }

private:
    std::string assetBundleName_;
    Work work_;
    bool hasBundleOutcome_ = false;
    Engine::Handle<Engine::AssetBundle> bundle_;
    std::shared_ptr<Engine::AssetRequest> request_;
};

/// The simulation loader's own store of bundles, by file name. Each request counts once on its bundle, and a bundle
/// counts once on each of its direct and indirect dependencies. Main thread only.
class AssetBundleManager {
public:
    enum class LogMode { All, JustErrors };
    using Operation = std::shared_ptr<AssetBundleLoadOperation>;

    static AssetBundleManager& Get();

    /// The base address: a folder under the package's asset folder, or a server with a folder for each platform.
    void SetSourceAssetBundleDirectory(std::string_view relativePath);
    void SetSourceAssetBundleURL(std::string absolutePath);
    /// From the built-in text "AssetBundleServerURL".
    void SetDevelopmentAssetBundleServer();

    /// Makes the object that drives the downloads, and loads the manifest. Whether or not that succeeds, it then ends.
    Engine::Routine Initialize(std::string manifestAssetBundleName = "main_manifest.data");

    Operation LoadAssetBundleAsync(const std::string& assetBundleName);
    Operation LoadAssetAsync(const std::string& assetBundleName, std::string assetName, const Engine::ClassInfo* type);
    Operation LoadLevelAsync(const std::string& assetBundleName, std::string levelName, bool isAdditive);
    void UnloadAssetBundle(const std::string& assetBundleName);

    bool IsAssetBundleDownloaded(const std::string& assetBundleName) const { return loaded_.contains(assetBundleName); }
    /// Null until the bundle and all its dependencies are loaded; `error` says so if that is not going to happen.
    Engine::AssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) const;

    /// Takes in the downloads that have ended; once a frame.
    void Update();

    LogMode logMode = LogMode::All;
    std::string BaseDownloadingURL;
    /// In order of preference.
    std::vector<std::string> ActiveVariants;
    Engine::Handle<Engine::AssetBundleManifest> AssetBundleManifestObject;
    /// The first that answers gives the base address of that bundle.
    std::vector<std::function<std::optional<std::string>(const std::string& assetBundleName)>>
        overrideBaseDownloadingURL;

private:
    enum class LogType { Info, Warning, Error };

    struct Download {
        std::shared_ptr<Engine::BundleRequest> request;
        std::string url;
        double startTime;
        int waitingCount = 1;
    };

    void Log(LogType type, const std::string& text) const;
    Operation Request(const std::string& assetBundleName, AssetBundleLoadOperation::Work work);
    bool LoadAssetBundleInternal(const std::string& assetBundleName, const Engine::Hash128& version);
    void LoadDependencies(const std::string& assetBundleName);
    void RetryFailedDependencies(const std::string& assetBundleName);
    std::string UrlOf(const std::string& assetBundleName) const;
    std::string RemapVariantName(const std::string& assetBundleName) const;
    void FinishDownload(const std::string& assetBundleName, Download& download);

    std::unordered_map<std::string, LoadedAssetBundle> loaded_;
    std::unordered_map<std::string, std::string> errors_;
    std::unordered_map<std::string, Download> downloads_;
    std::unordered_map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace Velk
