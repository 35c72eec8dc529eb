#pragma once

#include <cstdint>
#include <optional>

#include "content/resources/resource_type.h"
#include "platform/binding/callback.h"
#include "platform/runtime/routine.h"

namespace Engine {
class AssetBundle;
class AssetRequest;
class WebRequest;
}  // namespace Engine

namespace Framework {

/// A bundle or a single file, as the resource cache shares it among all who ask for its path. Main thread only.
///
/// The reference count is apart from ownership: it only tells the cache's sweep when to call Destroy. The cache holds
/// one, as do each loader that has the resource, each bundle that depends on it and each user who keeps it.
class Resource : public Engine::Shared {
public:
    using Ptr = std::shared_ptr<Resource>;
    using Handler = Engine::Callback<Resource&>;
    using AssetHandler = Engine::Callback<Engine::Object*>;

    /// One asset of a bundle. Without a name, it is the main asset: the one named as the bundle, or else the first.
    struct AssetQuery {
        std::optional<std::string> name;  ///< Under the bundles' asset root.
        const Engine::ClassInfo* type = nullptr;
    };

    static constexpr int MAX_TRY_COUNT = 3;

    ~Resource() override;

    std::string ResPath;
    ResourceType ResType = ResourceType::ASSET_BUNDLE;
    int TryLoadCount = 0;
    std::string ErrorText;
    bool IsDone = false;
    /// Load a bundle's single asset before reporting the bundle.
    bool NeedPreLoad = false;

    /// Loaded, and so is every bundle that it needs, directly or through others: none has been destroyed or unloaded
    /// since.
    bool IsSuccess() const { return HasLoaded() && !HasLostDependency(); }
    /// Loaded, whatever became of its dependencies since. Its own content is there to read.
    bool HasLoaded() const { return IsDone && ErrorText.empty(); }
    bool IsBundle() const { return ResType == ResourceType::ASSET_BUNDLE; }
    bool IsDestroy() const { return isDestroyed_; }
    bool BytesUnloaded() const { return !IsBundle() || bytesUnloaded_; }
    /// Destroyed, or its bundle unloaded: what needs it can no longer read its assets.
    bool IsGone() const { return isDestroyed_ || (hadBundle_ && !bundle_); }

    int RefCount() const { return refCount_; }
    void Retain() { ++refCount_; }
    void Release() { refCount_ -= refCount_ > 0; }

    /// Retains each. An earlier list is dropped without being released.
    void SetDependencies(std::vector<Ptr> dependencies);
    const std::vector<Ptr>& GetDependencies() const { return dependencies_; }
    Ptr FindDependency(std::string_view path) const;

    /// Takes the content of a finished download, as the kind asks. Raises when it is not of that kind.
    void SetWWWAsset(Engine::WebRequest& download);
    void SetAssetBundle(Engine::AssetBundle* bundle);
    void SetBytes(std::optional<std::string> bytes) { bytes_ = std::move(bytes); }
    void SetText(std::optional<std::string> text) { text_ = std::move(text); }
    /// A texture or an audio clip, which the resource destroys with itself.
    void SetAssetObject(Engine::Object* asset) { asset_ = asset; }
    void SetDirectAsset(Engine::Object* asset) { directAsset_ = asset; }

    Engine::AssetBundle* Bundle() const;
    Engine::Object* AssetObject() const { return asset_.Get(); }
    Engine::Object* DirectObject() const { return directAsset_.Get(); }
    /// The asset object, or else the direct one.
    Engine::Object* StoredObject() const { return asset_ ? asset_.Get() : directAsset_.Get(); }

    // These give nothing unless the resource has loaded successfully.
    std::optional<std::string> GetText() const;
    std::optional<std::string> GetBytes() const;
    /// Once a bundle's single asset has been cached, that is the answer to any query.
    Engine::Object* GetAsset(const AssetQuery& query);
    Engine::Object* GetMainAsset() { return GetAsset({}); }
    std::optional<std::vector<Engine::Object*>> GetAllAssets();

    /// The caller runs these routines. The first gives nothing unless the resource has loaded successfully.
    Engine::Routine GetAssetAsync(AssetQuery query, AssetHandler callback);
    Engine::Routine PreloadAssetBundleAsset(Handler callback);

    /// Unloads the bundle, but not the objects loaded from it.
    void UnloadBinaryBytes();
    /// Lets go of the content and the dependencies, for good.
    void Destroy();
    /// Lets go of the content alone: what a load has brought to a resource that was destroyed meanwhile.
    void ReleaseContent();

private:
    static Engine::Routine LoadAsset(Ptr self, AssetQuery query, AssetHandler callback);
    static Engine::Routine Preload(Ptr self, Handler callback);

    /// What may since have taken a dependency from a resource that was whole: the destruction of one that it reaches, a
    /// change of such a one's dependencies or bundle, or any bundle unloaded.
    struct Losses {
        std::uint64_t ofResources = 0, bundlesUnloaded = 0;
        bool operator==(const Losses&) const = default;
    };
    static Losses LossesSoFar();
    /// Before a change that may take a dependency from whatever reaches this resource.
    void NoteLoss();
    bool HasLostDependency() const;
    bool ReadsFromBundle() const;
    bool IsLoadingAsset() const;
    std::vector<AssetQuery> Candidates(const AssetQuery& query) const;
    bool MayCacheAsset() const;
    void CacheAsset(Engine::Object* asset);

    int refCount_ = 0;
    bool bytesUnloaded_ = false;
    bool isDestroyed_ = false;
    bool hadBundle_ = false;
    /// Where it was last found to have lost no dependency: while nothing has been lost since, it still has not. All
    /// that a resource whole at the last losses reaches is whole at them too.
    mutable std::optional<Losses> wholeAt_;
    static inline std::uint64_t resourceLosses_ = 0;
    std::optional<std::string> text_, bytes_;
    Engine::Handle<Engine::Object> asset_, directAsset_;
    Engine::Handle<Engine::AssetBundle> bundle_;
    std::shared_ptr<Engine::AssetRequest> assetRequest_;
    std::vector<Ptr> dependencies_;
};

}  // namespace Framework
