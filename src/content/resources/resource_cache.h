#pragma once

#include <unordered_map>

#include "content/resources/resource.h"
#include "core/singletons/singleton.h"

namespace Engine {
class SceneObject;
}

namespace Framework {

class AssetAsyncLoader;
class IResourceLoader;

/// Waits for a resource: a native handler, a script function, or both.
using ResourceListener = Engine::HandlerSlot<Resource&>;

/// The one resource of each path, loaded together with the bundles that it depends on. Main thread only.
class ResourceCache : public Singleton<ResourceCache> {
public:
    /// Is given the reason of a failure, and nothing after a success.
    using ManifestHandler = Engine::Callback<std::optional<std::string>>;

    ~ResourceCache() override;

    /// The loaders run on `hangGO`, which must outlive their work. Until this is called, requests raise.
    void Init(Engine::SceneObject& hangGO, ResourceLoadMode loadMode, bool supportCoraxCachingSystem);
    bool IsInitialized() const;
    /// Raises unless the cache is initialized.
    void RequireInit() const;
    ResourceLoadMode ResLoadMode() const { return mode_; }

    /// The listener is called once, when loading has ended, well or not. For a resource that is done, that is inside
    /// this call and unguarded, unless its asset is to be preloaded. The caller gets no reference: Retain to keep it.
    Resource::Ptr GetResource(const std::string& resPath, const ResourceListener& listener,
                              ResourceType resType = ResourceType::ASSET_BUNDLE, bool needPreloadAsset = false);
    Resource::Ptr GetResource(const std::string& resPath, Resource::Handler onComplete,
                              ResourceType resType = ResourceType::ASSET_BUNDLE, bool needPreloadAsset = false);
    /// Also finds a bundle asked for in another case.
    Resource::Ptr GetResourceNoLoadIfNotExists(const std::string& resPath) const;
    /// Where the cache keeps a path. Bundle names are lower case, as the packer writes them, and without the bundle
    /// extension, so that a bundle is one resource whatever the case or the form it is asked for in; other paths are
    /// kept as they are.
    std::string KeyOf(std::string_view resPath, ResourceType resType) const;
    size_t Count() const { return resources_.size(); }

    /// Each removes the latest listener that matches.
    void RemoveListener(const std::string& resPath, const Resource::Handler& onComplete);
    void RemoveScriptListener(const std::string& resPath, const Engine::ScriptHandler& handler);

    /// A loader's report: calls the listeners, each guarded, and destroys a resource that failed.
    void OnResourceDone(Resource& res, bool isSuccess);

    /// Refused, with an error line, while others count on the resource. One that is loading only loses the scripts'
    /// listeners, and so does one that native listeners wait for, which goes on loading for them.
    void DestroyResource(Resource& res);
    /// The sweep: destroys what only the cache counts on, and then what only those counted on.
    void DestroyUnusedResources();

    /// A resource that has not loaded successfully gives null.
    void GetAssetAsync(Resource& res, Resource::AssetHandler callback, Resource::AssetQuery query = {});

    /// Both succeed at once in Direct mode. The second falls back on reading the bundle's file.
    void LoadMainManifest(const std::string& path, Engine::Callback<bool> onDone);
    void LoadMainManifest2(const std::string& path, ManifestHandler action);

    /// List the resources in the resource log.
    void Dump(const std::optional<std::string>& sceneName) const;
    void DumpWithPattern(std::string_view pattern) const;

private:
    Resource::Ptr Enter(const std::string& resPath, ResourceType resType);
    void LoadWithDependencies(const Resource::Ptr& res);
    bool Holds(const Resource& res) const;
    void DestroyUnheldLoops();
    void ForgetFailedLoad(Resource& res);
    void DropScriptListeners(const Resource::Ptr& res);
    template <class Predicate>
    void RemoveLastListener(const std::string& resPath, Predicate matches);
    /// Why the resource's manifest was not taken, or nothing when it was.
    std::optional<std::string> AdoptManifest(Resource& res);
    void LoadManifestFromFile(Resource::Ptr failed, ManifestHandler action);

    std::unordered_map<std::string, Resource::Ptr> resources_;
    std::unordered_map<Resource::Ptr, std::vector<ResourceListener>> listeners_;
    Engine::Handle<AssetAsyncLoader> assetLoader_;
    Engine::Handle<IResourceLoader> loader_;
    ResourceLoadMode mode_ = ResourceLoadMode::Direct;
};

}  // namespace Framework
