#include "content/simulation/simulation_bundle_loader.h"

#include "content/bundles/asset_bundle_object.h"
#include "content/bundles/bundle_manager.h"
#include "content/bundles/bundle_settings.h"
#include "content/bundles/load_log.h"
#include "content/paths/file_utils.h"
#include "content/paths/utility.h"
#include "content/simulation/asset_bundle_manager.h"
#include "content/versions/version_mgr.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_request.h"
#include "platform/assets/resources.h"
#include "platform/diagnostics/debug.h"

namespace Velk {

using Engine::Routine;
using Engine::ScriptFunction;
using Framework::FileUtils;
using Framework::HotUpdate::VersionMgr;
using LoadLog::Moment;
using Operation = AssetBundleManager::Operation;
/// Called once the script has had what it asked for.
using Delivery = std::function<void()>;

namespace {

std::string LocalCacheUrl() {
    return "file://" + FileUtils::Roots().LocalResRootPath;
}

void ChooseSource(AssetBundleManager& manager) {
    const auto* settings = Engine::Resources::Load<BundleSettings>("BundleSettings");
    const std::string platformName = Utility::GetPlatformName();
    const bool isLocalCache = VersionMgr::Instance().IsLocalCacheFile("main_manifest");
    if (isLocalCache) {
        manager.BaseDownloadingURL = LocalCacheUrl();
    } else if (settings && !settings->useStreamingAssets && !settings->assetBundleURL.empty()) {
        manager.SetSourceAssetBundleURL(settings->assetBundleURL);
    } else {
        manager.SetSourceAssetBundleDirectory("/" + platformName + "/");
    }
    LoadLog::Write("platformName:{}, isLocalCache:{}", platformName, Engine::Numbers::ToText(isLocalCache));
    LoadLog::Write("BaseDownloadingURL:{} \n StreamingAssetsPath:{}", manager.BaseDownloadingURL,
                   BundleManager::GetStreamingAssetsPath());
}

Routine StartUp() {
    auto& manager = AssetBundleManager::Get();
    ChooseSource(manager);
    co_await manager.Initialize();
    manager.UnloadAssetBundle(std::string(Engine::AssetNames::kManifestBundle));
    BundleManager::Require().ProcessCopyObbFile();
}

Routine DeliverBundle(Operation operation, std::string name, ScriptFunction func, Delivery answered,
                      Delivery delivered) {
    const Moment asked;
    co_await operation;
    answered();
    Engine::AssetBundle* bundle = operation->Bundle();
    const Moment called;
    Engine::Guard(
        [&] { func(bundle ? std::make_shared<AssetBundleObject>(name, bundle) : nullptr, bundle == nullptr); });
    delivered();
    LoadLog::Write(
        "[SimulationBundleLoader] AssetBundle {} {} loaded successfully in {} seconds, callback in {} seconds", name,
        LoadLog::Was(bundle), asked.SecondsUntil(called), called.SecondsAgo());
}

Routine DeliverAsset(Operation operation, ScriptFunction func, Delivery answered, Delivery delivered) {
    co_await operation;
    answered();
    Engine::Guard([&] { func(operation->GetAsset(), operation->GetAsset() == nullptr); });
    delivered();
}

Routine DeliverScene(Operation operation, std::string sceneName, ScriptFunction func, Delivery answered,
                     Delivery delivered) {
    const Moment asked;
    co_await operation;
    answered();
    if (operation->Succeeded())
        LoadLog::Write("[SimulationBundleLoader] {} loaded successfully in {} seconds", sceneName, asked.SecondsAgo());
    Engine::Guard([&] { func(operation->Succeeded() ? "success" : "fail"); });
    delivered();
}

/// Logs how a download into the cache has ended, and unloads its bundle.
void Conclude(Engine::BundleRequest& request, const std::string& name, const std::string& url, const Moment& start) {
    if (!request.ErrorText().empty()) {
        return Framework::CLogger::LogError(
            fmt::format("[SimulationBundleLoader] single AssetBundle {}, error {}", url, request.ErrorText()));
    }
    Engine::AssetBundle* bundle = request.TakeBundle();
    LoadLog::Write("[SimulationBundleLoader] frame end {} {}", url, Engine::Time::FrameCount());
    LoadLog::Write("[SimulationBundleLoader] single AssetBundle {} {} loaded successfully in {} seconds", name,
                   LoadLog::Was(bundle), start.SecondsAgo());
    if (bundle) bundle->Unload(true);
}

}  // namespace

void SimulationBundleLoader::Awake() {
    AssetBundleManager::Get().logMode = AssetBundleManager::LogMode::JustErrors;
}

void SimulationBundleLoader::Start() {
    StartLastingRoutine(StartUp());
}

void SimulationBundleLoader::LoadAssetBundleAsync(std::string assetBundleName, ScriptFunction func) {
    const std::string name = FileUtils::BundleFileName(assetBundleName);
    const Operation operation = AssetBundleManager::Get().LoadAssetBundleAsync(name);
    CountRequest(name);
    const Answer answered = answers_.Await([func] { func(nullptr, true); });
    StartLastingRoutine(DeliverBundle(operation, name, std::move(func), answered, DeliveryOf(name)));
}

void SimulationBundleLoader::LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                            const Engine::ClassInfo* type, ScriptFunction func) {
    const std::string name = FileUtils::BundleFileName(assetBundleName);
    const Operation operation = AssetBundleManager::Get().LoadAssetAsync(name, std::move(assetName), type);
    CountRequest(name);
    const Answer answered = answers_.Await([func] { func(nullptr, true); });
    StartLastingRoutine(DeliverAsset(operation, std::move(func), answered, DeliveryOf(name)));
}

void SimulationBundleLoader::LoadSceneAsync(std::string assetBundleName, std::string sceneName, bool isAdditive,
                                            ScriptFunction func) {
    const std::string name = FileUtils::BundleFileName(assetBundleName);
    const Operation operation = AssetBundleManager::Get().LoadLevelAsync(name, sceneName, isAdditive);
    CountRequest(name);
    const Answer answered = answers_.Await([func] { func("fail"); });
    StartLastingRoutine(DeliverScene(operation, std::move(sceneName), std::move(func), answered, DeliveryOf(name)));
}

// The manager unloads a bundle at once, which would fail the request still waiting for it, or come before the
// bundle has arrived and leave it loaded for good.
void SimulationBundleLoader::UnloadAssetBundle(const std::string& assetBundleName) {
    const std::string name = FileUtils::BundleFileName(assetBundleName);
    GiveBackForScripts(name) ? AssetBundleManager::Get().UnloadAssetBundle(name)
                             : UnloadBeforeDelivery(name, assetBundleName);
}

SimulationBundleLoader::Answer SimulationBundleLoader::DeliveryOf(std::string name) {
    return [self = Engine::Handle(this), name = std::move(name)] {
        if (self && self->TakeDelivery(name)) self->UnloadAssetBundle(name);
    };
}

// The routines stop first, so that none answers after the list is taken.
void SimulationBundleLoader::TearDown() {
    IBundleLoader::TearDown();
    answers_.FailAll();
}

void SimulationBundleLoader::UnloadUnusedAssetsAsync(ScriptFunction func) {
    BundleManager::UnloadUnusedAssetsAsync(std::move(func));
}

std::string SimulationBundleLoader::GetDownloadingURL(const std::string& assetBundleName) const {
    const std::string name = FileUtils::BundleFileName(assetBundleName);
    if (const auto cached = VersionMgr::Instance().FindLocalCacheFile(name)) return LocalCacheUrl() + *cached;
    return fmt::format("{}/{}/{}", BundleManager::GetStreamingAssetsPath(), Utility::GetPlatformName(), name);
}

const Engine::AssetBundleManifest& SimulationBundleLoader::RequireManifest() const {
    const auto& manifest = AssetBundleManager::Get().AssetBundleManifestObject;
    if (!manifest) throw Engine::Error("the main manifest has not been loaded");
    return *manifest;
}

Routine SimulationBundleLoader::Download(Task task, std::string url, Engine::Hash128 version) {
    const Moment start;
    LoadLog::Write("[SimulationBundleLoader] frame start {} {}", url, Engine::Time::FrameCount());
    const auto request = Engine::BundleRequest::Send(url, version);
    co_await Engine::NextFrame{};
    co_await request;
    Engine::Guard([&] {
        Conclude(*request, FileUtils::BundleFileName(task.assetBundleName), url, start);
        task.func(Engine::BundleCache::Get().IsCached(url, version));
    });
    co_await Engine::NextFrame{};
    FreeSlot();
}

}  // namespace Velk
