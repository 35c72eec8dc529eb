#pragma once

#include <deque>
#include <unordered_map>

#include "content/resources/resource.h"
#include "content/resources/resource_loader.h"

namespace Framework {

class AssetAsyncLoader;
class BundleBinaryLoader;

/// The loader of the bundle modes. Transfers end in any order, but bundles are reported in the order asked for, and
/// never before their dependencies, which an earlier loader of the cache may still have. Files of other kinds are
/// reported as they arrive.
class BundleResourceLoader : public IResourceLoader {
public:
    void Init(AssetAsyncLoader& preloader, bool supportCoraxCachingSystem);

    void LoadResource(Resource& res) override;
    bool IsLoading(const Resource& res) const override { return stages_.contains(&res); }

protected:
    std::vector<Resource::Ptr> TakeUnreported() override;
    /// Its transfers go with it.
    void TearDown() override;

private:
    enum class Stage { FetchingFile, Fetching, Fetched, AwaitingDependencies, Preloading, Ready };

    void OnResourceBinaryLoaded(Resource& res);
    bool AwaitsAnotherLoader(const Resource& res) const;
    Engine::Routine AwaitDependencies(Resource::Ptr res);
    void OnPreloadAsset(Resource& res);
    void ReportReadyBundles();

    std::unordered_map<const Resource*, Stage> stages_;
    std::deque<Resource::Ptr> bundles_;
    bool isReporting_ = false;
    Engine::Handle<BundleBinaryLoader> binaryLoader_;
    Engine::Handle<AssetAsyncLoader> preloader_;
};

}  // namespace Framework
