#include "content/bundles/asset_bundle_object.h"

#include "content/bundles/bundle_manager.h"
#include "platform/assets/asset_bundle.h"

namespace Velk {

namespace {

template <class Result>
Engine::Routine Deliver(std::shared_ptr<Engine::AssetRequest> request, Result result, Engine::ScriptFunction func,
                        PendingAnswers::Answer answered) {
    co_await request;
    answered();
    func(std::invoke(result, *request));
}

}  // namespace

bool AssetBundleObject::Contains(std::string_view assetName) const {
    return bundle_ && bundle_->Contains(assetName);
}

Engine::Object* AssetBundleObject::LoadAsset(std::string_view assetName, const Engine::ClassInfo* type) const {
    return bundle_ ? bundle_->LoadAsset(assetName, type) : nullptr;
}

void AssetBundleObject::LoadAssetAsync(std::string assetName, const Engine::ClassInfo* type,
                                       Engine::ScriptFunction func) const {
    if (!bundle_) return func(nullptr);
    BundleManager::StartAnswering(
        [&](PendingAnswers::Answer answered) {
            return Deliver(bundle_->LoadAssetAsync(std::move(assetName), type), &Engine::AssetRequest::Asset, func,
                           answered);
        },
        [func] { func(nullptr); });
}

void AssetBundleObject::LoadAllAssetsAsync(const Engine::ClassInfo* type, Engine::ScriptFunction func) const {
    if (!bundle_) return func(nullptr);
    BundleManager::StartAnswering(
        [&](PendingAnswers::Answer answered) {
            return Deliver(bundle_->LoadAllAssetsAsync(type), &Engine::AssetRequest::AllAssets, func, answered);
        },
        [func] { func(nullptr); });
}

}  // namespace Velk
