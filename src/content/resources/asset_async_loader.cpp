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
    if (res.StoredObject() || !res.IsSuccess()) return callback(res.StoredObject());
    Enqueue(res.GetAssetAsync(std::move(query), std::move(callback)));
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
