#include "content/bundles/asset_bundle_object.h"

#include "content/bundles/bundle_manager.h"
#include "platform/assets/asset_bundle.h"

namespace Velk {

namespace {

template <class Result>
Engine::Routine Deliver(std::shared_ptr<Engine::AssetRequest> request, Result result, Engine::ScriptFunction func) {
    co_await request;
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
    BundleManager::Require().StartLastingRoutine(
        Deliver(bundle_->LoadAssetAsync(std::move(assetName), type), &Engine::AssetRequest::Asset, std::move(func)));
}

void AssetBundleObject::LoadAllAssetsAsync(const Engine::ClassInfo* type, Engine::ScriptFunction func) const {
    if (!bundle_) return func(nullptr);
    BundleManager::Require().StartLastingRoutine(
        Deliver(bundle_->LoadAllAssetsAsync(type), &Engine::AssetRequest::AllAssets, std::move(func)));
}

}  // namespace Velk
