#include "content/resources/asset_async_loader.h"

#include "content/resources/resource_cache.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

namespace {

bool IsDirectMode() {
    return ResourceCache::Instance().ResLoadMode() == ResourceLoadMode::Direct;
}

}  // namespace

void AssetAsyncLoader::PreloadResAssetBundleAsset(Resource& res, Resource::Handler callback) {
    if (IsDirectMode() || res.StoredObject()) return callback(res);
    Enqueue(res.PreloadAssetBundleAsset(std::move(callback)));
}

void AssetAsyncLoader::GetAssetAsync(Resource& res, Resource::AssetHandler callback, Resource::AssetQuery query) {
    if (IsDirectMode()) return callback(res.GetAsset(query));
    if (res.StoredObject() || !res.HasLoaded()) return callback(res.StoredObject());
    const auto unanswered = unanswered_.insert(unanswered_.end(), std::move(callback));
    Enqueue(res.GetAssetAsync(std::move(query), [this, unanswered](Engine::Object* asset) {
        const Resource::AssetHandler answer = std::move(*unanswered);
        unanswered_.erase(unanswered);
        answer(asset);
    }));
}

// The routines stop first, so that none answers after the list is taken.
void AssetAsyncLoader::TearDown() {
    Component::TearDown();
    waiting_.clear();
    for (const Resource::AssetHandler& answer : std::exchange(unanswered_, {})) Engine::Guard([&] { answer(nullptr); });
    Engine::DestroyImmediate(whole_.Get());
}

void AssetAsyncLoader::Enqueue(Engine::Routine request) {
    waiting_.push_back(std::move(request));
    if (loadingCount_ < MaxLoadingCount) StartLastingRoutine(Work());
}

Engine::Routine AssetAsyncLoader::Work() {
    ++loadingCount_;
    while (!waiting_.empty()) {
        Engine::Routine request = std::move(waiting_.front());
        waiting_.pop_front();
        try {
            co_await std::move(request);
        } catch (const std::exception& error) {
            Engine::Debug::LogException(error);
        }
    }
    --loadingCount_;
}

}  // namespace Framework
