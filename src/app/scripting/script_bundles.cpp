#include "app/scripting/script_bundles.h"

#include "app/scripting/lua_loader.h"
#include "content/bundles/bundle_manager.h"
#include "content/resources/asset_bundle_dependency.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/time.h"

namespace Velk {

using namespace Engine;

namespace {

/// One try at loading a bundle. It owns what it gets, so that a routine stopped half-way leaves nothing loaded.
struct BundleAttempt : AsyncOperation {
    ~BundleAttempt() override { Destroy(bundle.Get()); }
    bool IsDone() override { return done; }

    bool done = false;
    Handle<AssetBundle> bundle;
};

template <class Load>
std::shared_ptr<BundleAttempt> Attempt(Load load, const std::string& bundleName) {
    auto attempt = std::make_shared<BundleAttempt>();
    load(bundleName, [attempt](AssetBundle* bundle) {
        attempt->bundle = bundle;
        attempt->done = true;
    });
    return attempt;
}

std::shared_ptr<BundleAttempt> AttemptByWebRequest(const std::string& bundleName) {
    Debug::LogWarning("LoadLuaBundleAsync " + bundleName);
    return Attempt(BundleManager::LoadAssetBundleAsync2, bundleName);
}

Routine LoadLuaTextFromBundleAsync(Handle<AssetBundle> bundle, std::string bundleName, LuaLoader& loader) {
    const float began = Time::RealTime();
    const std::vector<std::string> names = bundle->AllAssetNames();
    const float named = Time::RealTime();
    const std::shared_ptr<AssetRequest> request = bundle->LoadAllAssetsAsync<TextAsset>();
    co_await request;
    const float loaded = Time::RealTime();

    // By name rather than by position, so that an asset that is not a text cannot shift the scripts after it.
    for (const std::string& name : names) {
        if (const auto* script = bundle->LoadAsset<TextAsset>(name)) loader.AddLuaScript(name, script->Bytes());
    }
    Debug::Log(fmt::format("LuaManager LoadLuaBundleAsync time1:{}  time2:{}  time3:{}  time4:{} assetBundleName:{}",
                           began, named, loaded, Time::RealTime(), bundleName));
    bundle->Unload(true);
}

}  // namespace

std::string GetLuaBundleName(std::string_view lastName) {
    std::string result = fmt::format("luascripts{}/{}", ScriptSetFolder(), lastName);
    Debug::Log(fmt::format("LuaManager.GetLuaBundleName  lastName:{}  result:{}", lastName, result));
    return result;
}

Routine LoadLuaBundleAsync(std::string bundleName, LuaLoader& loader, bool& loaded) {
    // Scripts need nothing from other bundles, but a dependency that the manifest lacks means the content is not
    // what the manifest describes, and fails the bundle as it fails any other.
    if (const auto missing = Framework::AssetBundleDependency::Instance().FirstUnlistedDependency(bundleName)) {
        Debug::LogError(fmt::format("Load bundle [{}] failed: its dependency {} is not in the main manifest",
                                    bundleName, *missing));
        loaded = false;
        co_return;
    }
    std::shared_ptr<BundleAttempt> attempt = AttemptByWebRequest(bundleName);
    co_await attempt;
    if (!attempt->bundle) {
        Debug::LogError("LoadAssetBundleAsync2 bundleNull retry:" + bundleName);
        attempt = AttemptByWebRequest(bundleName);
        co_await attempt;
    }
    if (!attempt->bundle) {
        attempt = Attempt(BundleManager::LoadAssetBundleAsync3, bundleName);
        co_await attempt;
        const char* outcome =
            attempt->bundle ? "loadfromfile[async] success" : "loadfromfileasync/loadfromfile bundleNull";
        Debug::LogError(fmt::format("LoadAssetBundleAsync3 coraxwebrequest==>{} :{}", outcome, bundleName));
    }

    loaded = static_cast<bool>(attempt->bundle);
    if (loaded) co_await LoadLuaTextFromBundleAsync(attempt->bundle, bundleName, loader);
}

}  // namespace Velk
