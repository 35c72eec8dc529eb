#include "content/resources/bundle_resource_loader.h"

#include <algorithm>

#include "content/resources/asset_async_loader.h"
#include "content/resources/bundle_binary_loader.h"
#include "platform/scene/scene_object.h"

namespace Framework {

void BundleResourceLoader::Init(AssetAsyncLoader& preloader, bool supportCoraxCachingSystem) {
    // Without either of its parts, the loader cannot finish its loads.
    preloader_ = preloader;
    preloader.GoWith(*this);
    binaryLoader_ = GetSceneObject().AddComponent<BundleBinaryLoader>();
    binaryLoader_->GoWith(*this);
    binaryLoader_->EnableCoraxCachingSystem(supportCoraxCachingSystem);
    binaryLoader_->SetResAssetLoadedCallback({this, &BundleResourceLoader::OnResourceBinaryLoaded});
}

void BundleResourceLoader::LoadResource(Resource& res) {
    if (!stages_.emplace(&res, res.IsBundle() ? Stage::Fetching : Stage::FetchingFile).second) return;
    res.Retain();
    if (res.IsBundle()) bundles_.push_back(SharedFrom(res));
    binaryLoader_->RequestAsset(res);
}

// Bundles in the order asked for, so that each fails after those it needs.
std::vector<Resource::Ptr> BundleResourceLoader::TakeUnreported() {
    std::vector<Resource::Ptr> taken(bundles_.begin(), bundles_.end());
    for (const auto& [res, stage] : stages_) {
        if (stage == Stage::FetchingFile) taken.push_back(std::const_pointer_cast<Resource>(SharedFrom(*res)));
    }
    bundles_.clear();
    stages_.clear();
    return taken;
}

// The transfers go first, so that their counts are given back before the failures are reported.
void BundleResourceLoader::TearDown() {
    Engine::DestroyImmediate(binaryLoader_.Get());
    IResourceLoader::TearDown();
}

void BundleResourceLoader::OnResourceBinaryLoaded(Resource& res) {
    // Not by the resource's kind, which a script may have changed meanwhile.
    if (stages_[&res] == Stage::Fetching) {
        stages_[&res] = Stage::Fetched;
        ReportReadyBundles();
    } else {
        stages_.erase(&res);
        Report(res);
    }
}

void BundleResourceLoader::OnPreloadAsset(Resource& res) {
    stages_[&res] = Stage::Ready;
    ReportReadyBundles();
}

// Those in this queue come before it, unless they need each other in a loop, which has no order to keep.
bool BundleResourceLoader::AwaitsAnotherLoader(const Resource& res) const {
    return std::ranges::any_of(res.GetDependencies(), [&](const Resource::Ptr& dependency) {
        return !dependency->IsDone && !dependency->IsDestroy() && !IsLoading(*dependency);
    });
}

Engine::Routine BundleResourceLoader::AwaitDependencies(Resource::Ptr res) {
    while (AwaitsAnotherLoader(*res)) co_await Engine::NextFrame{};
    stages_[res.get()] = Stage::Fetched;
    ReportReadyBundles();
}

void BundleResourceLoader::ReportReadyBundles() {
    // A preload that ends at once comes back here; the loop that is running picks it up.
    if (std::exchange(isReporting_, true)) return;
    while (!bundles_.empty()) {
        const Resource::Ptr head = bundles_.front();
        const Stage stage = stages_[head.get()];
        if (stage == Stage::Fetching || stage == Stage::AwaitingDependencies || stage == Stage::Preloading) break;
        if (stage == Stage::Fetched && AwaitsAnotherLoader(*head)) {
            stages_[head.get()] = Stage::AwaitingDependencies;
            StartLastingRoutine(AwaitDependencies(head));
            break;
        }
        if (stage == Stage::Fetched && head->NeedPreLoad && head->ErrorText.empty() && preloader_) {
            stages_[head.get()] = Stage::Preloading;
            preloader_->PreloadResAssetBundleAsset(*head, {this, &BundleResourceLoader::OnPreloadAsset});
            continue;
        }
        bundles_.pop_front();
        stages_.erase(head.get());
        Engine::Guard([&] { Report(*head); });
    }
    isReporting_ = false;
}

}  // namespace Framework
