#include "content/bundles/bindings.h"

#include "content/bundles/asset_bundle_object.h"
#include "content/bundles/bundle_manager.h"
#include "content/bundles/bundle_settings.h"
#include "platform/assets/asset_bundle.h"
#include "platform/binding/registry.h"

namespace Velk {

using namespace Engine;

namespace {

ScriptFunction Required(ScriptFunction func, std::string_view member) {
    if (!func) throw Error("{}: expected a function as the last argument, got nil", member);
    return func;
}

void BindManager(Registry& registry) {
    using Manager = BundleManager;
    registry.Class<Manager, Component>("Velk.BundleManager")
        .StaticProperty(
            "instance", [] { return Manager::Instance(); },
            [](Handle<Manager> manager) { Manager::Instance() = manager; })
        /// (bundle, func!)
        /// Calls `func(bundle: Velk.AssetBundleObject)` once the bundle has loaded; one that failed holds no bundle.
        .Static("LoadAssetBundleAsync",
                [](std::string bundle, ScriptFunction func) {
                    Manager::Loader().LoadAssetBundleAsync(bundle,
                                                           Required(func, "BundleManager.LoadAssetBundleAsync"));
                })
        /// (bundle, asset, type, func!)
        /// Calls `func(asset: Engine.Object?, failed: boolean)` once the asset has loaded or failed to.
        .Static("LoadAssetAsync",
                [](std::string bundle, std::string asset, const ClassInfo* type, ScriptFunction func) {
                    Manager::Loader().LoadAssetAsync(bundle, asset, type,
                                                     Required(func, "BundleManager.LoadAssetAsync"));
                })
        /// (bundle, scene, isAdditive, func!)
        /// Calls `func(outcome: string)` once the scene has loaded, with "success" or "fail".
        .Static("LoadSceneAsync",
                [](std::string bundle, std::string scene, bool isAdditive, ScriptFunction func) {
                    Manager::Loader().LoadSceneAsync(bundle, scene, isAdditive,
                                                     Required(func, "BundleManager.LoadSceneAsync"));
                })
        /// (bundle, func!)
        /// Calls `func(cached: boolean)` once the download has ended, with whether the bundle is now cached.
        .Static("DownloadAssetBundleAsync",
                [](std::string bundle, ScriptFunction func) {
                    Manager::Loader().DownloadAndCacheAssetBundleAsync(
                        bundle, Required(func, "BundleManager.DownloadAssetBundleAsync"));
                })
        .Static("UnloadAssetBundle", [](const std::string& bundle) { Manager::Loader().UnloadAssetBundle(bundle); })
        .Static("GetAllAssetBundles", [] { return Manager::Loader().GetAllAssetBundles(); })
        .Static("GetAssetBundleHashs", &Manager::GetAssetBundleHashs)
        /// Calls `func()` once the scene is unloaded.
        .Static("UnloadSceneAsync", &Manager::UnloadSceneAsync)
        /// Calls `func()` once the unused assets are unloaded.
        .Static("UnloadUnusedAssetsAsync", &Manager::UnloadUnusedAssetsAsync)
        .Static("UnloadUnusedAssets", [] { Manager::Loader().UnloadUnusedAssets(); })
        .Static("IsVersionCached", &Manager::IsVersionCached)
        .Static("DefaultCacheSpaceOccupied", &Manager::DefaultCacheSpaceOccupied)
        .Static("DefaultCacheSpaceFree", &Manager::DefaultCacheSpaceFree)
        .Static("DefaultCacheMaximumAvailableStorageSpace", &Manager::DefaultCacheMaximumAvailableStorageSpace)
        .Static("GetStreamingAssetsPath", &Manager::GetStreamingAssetsPath)
        .Static("GCCollect", &Manager::GCCollect);
}

}  // namespace

void BindBundles(Registry& registry) {
    BindManager(registry);

    registry.Class<AssetBundleObject>("Velk.AssetBundleObject", kScripts)
        .Constructor<std::string, Handle<AssetBundle>>()
        .Field("assetBundleName", &AssetBundleObject::assetBundleName, kScripts)
        .Method("Contains", &AssetBundleObject::Contains)
        .Method("LoadAsset", &AssetBundleObject::LoadAsset)
        /// (asset, type, func!)
        /// Calls `func(asset: Engine.Object?)` once the asset has loaded, nil when the bundle has none such.
        .Method("LoadAssetAsync",
                [](AssetBundleObject& self, std::string asset, const ClassInfo* type, ScriptFunction func) {
                    self.LoadAssetAsync(asset, type, Required(func, "AssetBundleObject.LoadAssetAsync"));
                })
        /// (type, func!)
        /// Calls `func(assets: Engine.Object[]?)` once the bundle's assets of the type have loaded.
        .Method("LoadAllAssetsAsync", [](AssetBundleObject& self, const ClassInfo* type, ScriptFunction func) {
            self.LoadAllAssetsAsync(type, Required(func, "AssetBundleObject.LoadAllAssetsAsync"));
        });

    registry.Class<BundleSettings, Object>("Velk.BundleSettings", kContent)
        .Field("useRemoteAssetInEditer", &BundleSettings::useRemoteAssetInEditer, kContent)
        .Field("assetBundleURL", &BundleSettings::assetBundleURL, kContent)
        .Field("useStreamingAssets", &BundleSettings::useStreamingAssets, kContent)
        .Field("useResourceCache", &BundleSettings::useResourceCache, kContent);
}

}  // namespace Velk
