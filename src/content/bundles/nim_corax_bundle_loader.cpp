/*
 * Serves the scripts' bundle, asset and scene requests through the resource cache, and fills the
 * engine's bundle cache on demand. A request is counted, waits for the cache, is held for the
 * scripts and then answers directly or through a second coroutine that loads the asset or scene
 * out of the bundle. UnloadAssetBundle gives back one hold and orders a sweep of the cache for the
 * next frame. Start must have set up the cache before the first request, and teardown answers
 * whatever is still waiting with a failure.
 */
#include "content/bundles/nim_corax_bundle_loader.h"

#include "content/bundles/asset_bundle_object.h"
#include "content/bundles/bundle_manager.h"
#include "content/bundles/load_log.h"
#include "content/paths/file_utils.h"
#include "content/resources/asset_bundle_dependency.h"
#include "content/resources/resource_cache.h"
#include "content/resources/wait_web_request_with_timeout.h"
#include "content/versions/version_mgr.h"
#include "core/native/tandem_mgr.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_request.h"
#include "platform/assets/scene_loading.h"
#include "platform/script/script_loader.h"

namespace Velk {

using Engine::Routine;
using Engine::ScriptFunction;
using Framework::CLogger;
using Framework::Resource;
using Framework::ResourceCache;
using LoadLog::Moment;
using LoadLog::Was;

namespace {

// Given to the request itself; the wait in Download has a limit of its own, TIMEOUT.
constexpr float kRequestTimeoutSeconds = 60;

/// An asset or a scene that a script has asked for.
struct Order {
    std::string bundleName, name;
    ScriptFunction func;
    // Set when the order is built, so that the logged times include the wait for the bundle.
    Moment asked;
};

/// A bundle whose dependency failed has loaded, but must not be used.
Engine::AssetBundle* UsableBundle(const Resource& res) {
    return res.IsSuccess() ? res.Bundle() : nullptr;
}

Routine DeliverAsset(Order order, Engine::Handle<Engine::AssetBundle> bundle, const Engine::ClassInfo* type,
                     PendingAnswers::Answer answered) {
    // Without a usable bundle the script is answered at once, with failed set.
    if (!bundle) {
        answered();
        order.func(nullptr, true);
        co_return;
    }
    const Moment bundleLoaded;
    const auto request = bundle->LoadAssetAsync(order.name, type);
    co_await request;
    // Called after the last wait and before the script's function, so that a teardown from here on
    // does not answer again.
    answered();
    Engine::Object* asset = request->Asset();
    if (!asset)
        CLogger::LogError(
            fmt::format("Load asset [{}/{}] failed: the bundle has no such asset", order.bundleName, order.name));
    const Moment called;
    order.func(asset, asset == nullptr);
    // Asked at 10.0, with the bundle there at 10.5 and the asset at 10.8, this logs 0.8 in all,
    // 0.5 for the bundle and 0.3 for the asset. The callback's time is counted from 10.8.
    LoadLog::Write(
        "[NimCoraxAssetLoader] Asset {}/{} {} loaded successfully in {}({}/{}) seconds, callback in {} seconds",
        order.bundleName, order.name, Was(asset), order.asked.SecondsUntil(called),
        order.asked.SecondsUntil(bundleLoaded), bundleLoaded.SecondsUntil(called), called.SecondsAgo());
}

Routine DeliverScene(Order order, Engine::LoadSceneMode mode, Engine::Handle<Engine::AssetBundle> bundle,
                     PendingAnswers::Answer answered) {
    const Moment bundleLoaded;
    // There is no branch for a null bundle as in DeliverAsset: it is handed on, and Succeeded
    // decides what the script hears.
    const auto request = Engine::LoadBundleSceneAsync(std::move(bundle), order.name, mode);
    co_await request;
    answered();
    if (request->Succeeded()) {
        LoadLog::Write("[NimCoraxAssetLoader] {} loaded successfully in {}({}/{}) seconds", order.name,
                       order.asked.SecondsAgo(), order.asked.SecondsUntil(bundleLoaded), bundleLoaded.SecondsAgo());
    }
    order.func(request->Succeeded() ? "success" : "fail");
}

/// Logs how a download into the cache has ended, and unloads its bundle. Returns whether there was one.
bool Conclude(Engine::BundleRequest& request, const std::string& url, const std::string& elapsed, int running) {
    // Each way to fail logs its reason and returns false, so that the caller only has to pass the
    // result on.
    const auto fail = [&](std::string_view reason) {
        CLogger::LogWarn(
            fmt::format("[NimCoraxAssetLoader] single AssetBundle {}, elapsedTime = {}, {}", url, elapsed, reason));
        return false;
    };
    // Tested first: a request that is not done here ran out of waiting time, and has no error text
    // or bundle to judge by yet.
    if (!request.IsDone()) return fail("error timeout");
    if (!request.ErrorText().empty()) return fail("error " + request.ErrorText());

    Engine::AssetBundle* bundle = request.TakeBundle();
    LoadLog::Write(
        "[NimCoraxAssetLoader] single AssetBundle {} {} loaded successfully in {}({}) seconds, currTaskCount = {}", url,
        Was(bundle), elapsed, Engine::Time::FrameCount(), running);
    if (!bundle) return fail(fmt::format("currTaskCount = {}, error bundle null", running));
    // Only the cached copy is wanted, so the loaded bundle and what came out of it are dropped at
    // once.
    bundle->Unload(true);
    return true;
}

Routine SweepNextFrame() {
    // The wait lets the other unloads of this frame release their counts before the cache is
    // searched.
    co_await Engine::NextFrame{};
    ResourceCache::Instance().DestroyUnusedResources();
}

}  // namespace

void NimCoraxBundleLoader::Start() {
    Engine::Debug::Log("NimCoraxBundleLoader.Start");
    const ScriptStarter& scripts = BundleManager::Require().Scripts();
    // Comes before startupLua, since the scripts may ask for bundles at once and RequestBundle
    // raises while the cache is not set up.
    ResourceCache::Instance().Init(GetSceneObject(), Framework::ResourceLoadMode::AssetBundle, true);
    // Also decided before startupLua, so that the very first script is read from the right place.
    Engine::ScriptLoader::Current().fromBundles = !scripts.isExeLocalLua();

    // When the first call discards a cache of a newer major version, it is the second that writes the package's record.
    auto& versions = Framework::HotUpdate::VersionMgr::Instance();
    versions.LoadLocalVersionCode();
    versions.LoadLocalVersionCode();

    Framework::TandemMgr::hideTransition();
    scripts.startupLua();
}

void NimCoraxBundleLoader::LoadAssetBundleAsync(std::string assetBundleName, ScriptFunction func) {
    LoadLog::Write("[NimCoraxAssetLoader] AssetBundle {} start0", assetBundleName);
    RequestBundle(
        assetBundleName,
        [name = assetBundleName, func, asked = Moment()](Resource& res) {
            LoadLog::Write("[NimCoraxAssetLoader] AssetBundle {} start1 {}", name, res.RefCount());
            Engine::AssetBundle* bundle = UsableBundle(res);
            const Moment called;
            // A failed load gives an object too, with the name but no bundle, so the script never
            // gets nil here.
            func(std::make_shared<AssetBundleObject>(name, bundle));
            LoadLog::Write(
                "[NimCoraxAssetLoader] AssetBundle {} {} loaded successfully in {} seconds, callback in {} seconds",
                name, Was(bundle), asked.SecondsUntil(called), called.SecondsAgo());
        },
        [name = assetBundleName, func] { func(std::make_shared<AssetBundleObject>(name, nullptr)); });
}

void NimCoraxBundleLoader::LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                          const Engine::ClassInfo* type, ScriptFunction func) {
    const Order order{std::move(assetBundleName), std::move(assetName), std::move(func)};
    LoadLog::Write("[NimCoraxAssetLoader] Asset {}/{} start0", order.bundleName, order.name);
    RequestBundle(
        order.bundleName,
        [self = Engine::Handle(this), order, type](Resource& res) {
            LoadLog::Write("[NimCoraxAssetLoader] Asset {}/{} start1", order.bundleName, order.name);
            // RequestBundle's onGone covers only the wait for the bundle. From here on the wait is
            // for the asset, so answers_ takes over the duty to report a failure.
            const auto answered = self->answers_.Await([func = order.func] { func(nullptr, true); });
            self->StartLastingRoutine(DeliverAsset(order, UsableBundle(res), type, answered));
        },
        [func = order.func] { func(nullptr, true); });
}

void NimCoraxBundleLoader::LoadSceneAsync(std::string assetBundleName, std::string sceneName, bool isAdditive,
                                          ScriptFunction func) {
    const Order order{std::move(assetBundleName), std::move(sceneName), std::move(func)};
    LoadLog::Write("[NimCoraxAssetLoader] Level {}/{} start0", order.bundleName, order.name);
    RequestBundle(
        order.bundleName,
        [self = Engine::Handle(this), order, isAdditive](Resource& res) {
            LoadLog::Write("[NimCoraxAssetLoader] Level {}/{} start1", order.bundleName, order.name);
            // The same handover as for an asset; a scene reports its failure as the text "fail".
            const auto answered = self->answers_.Await([func = order.func] { func("fail"); });
            self->StartLastingRoutine(
                DeliverScene(order, isAdditive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single,
                             UsableBundle(res), answered));
        },
        [func = order.func] { func("fail"); });
}

void NimCoraxBundleLoader::UnloadAssetBundle(const std::string& assetBundleName) {
    // By the bundle's key: a file may be kept under the name as it is spelt.
    ResourceCache& cache = ResourceCache::Instance();
    const Resource::Ptr res =
        cache.GetResourceNoLoadIfNotExists(cache.KeyOf(assetBundleName, Framework::ResourceType::ASSET_BUNDLE));
    // Nothing is kept under this key, so there is no count to give back and the call passes
    // without a warning.
    if (!res) return;
    // Requests are counted under KeyOf and looked up here by ResPath, so the two must agree for a
    // bundle. Without a hold, the unload is saved for a delivery still to come, or refused.
    if (!GiveBackForScripts(res->ResPath)) return UnloadBeforeDelivery(res->ResPath, assetBundleName);
    // Undoes the Retain made in TakeDelivery; the hold and the cache's count must go down
    // together.
    res->Release();
    // A sweep looks at the whole cache, so one serves all the unloads of a frame.
    const int frame = Engine::Time::FrameCount();
    // The exchange stores this frame and yields the former one: three unloads in frame 120 order
    // one sweep, and the next unload in frame 121 orders another.
    if (std::exchange(sweepOrderedInFrame_, frame) != frame) StartLastingRoutine(SweepNextFrame());
}

// The loader goes with its object, which the cache's loads run on: when the client closes, the loads in flight end
// with it, and the scripts hear that they failed.
void NimCoraxBundleLoader::RequestBundle(const std::string& name, Resource::Handler onDelivered,
                                         std::function<void()> onGone) {
    ResourceCache& cache = ResourceCache::Instance();
    cache.RequireInit();  // before the count: a request that the cache refuses is none
    // Counted before GetResource, so that the delivery finds the request on record even if it
    // comes within that call.
    CountRequest(cache.KeyOf(name, Framework::ResourceType::ASSET_BUNDLE));
    cache.GetResource(name, Resource::Handler([self = Engine::Handle(this), onDelivered, onGone](Resource& res) {
                          // The counts went with the loader, so only the script's failure answer
                          // is left to give.
                          if (!self) return onGone();
                          // The hold is taken before the script hears of the bundle, so that its
                          // function may call UnloadAssetBundle straight away.
                          self->TakeDelivery(res);
                          onDelivered(res);
                      }));
}

// An unload that came before the delivery is given effect now; the sweep that it orders comes in the next frame.
void NimCoraxBundleLoader::TakeDelivery(Resource& res) {
    // Done whether or not the load succeeded, so a failed bundle needs its one unload as well.
    res.Retain();
    // For a request unloaded while it was loading, the count goes up by one and straight down
    // again; onDelivered still runs in this frame, ahead of the sweep.
    if (IBundleLoader::TakeDelivery(res.ResPath)) UnloadAssetBundle(res.ResPath);
}

// The routines stop first, so that none answers after the failures are given.
void NimCoraxBundleLoader::TearDown() {
    // The base stops the routines and fails the downloads; the assets and scenes still awaited are
    // failed after it.
    IBundleLoader::TearDown();
    answers_.FailAll();
}

void NimCoraxBundleLoader::UnloadUnusedAssetsAsync(ScriptFunction func) {
    // The operation is started but not awaited, so the function is called within this same call.
    UnloadUnusedAssets();
    func();
}

std::string NimCoraxBundleLoader::GetDownloadingURL(const std::string& assetBundleName) const {
    return Framework::FileUtils::Instance().FullPathForFile(assetBundleName, Framework::ResourceType::ASSET_BUNDLE);
}

const Engine::AssetBundleManifest& NimCoraxBundleLoader::RequireManifest() const {
    return Framework::AssetBundleDependency::Instance().RequireManifest();
}

Routine NimCoraxBundleLoader::Download(Task task, std::string url, Engine::Hash128 version) {
    const Moment start;
    LoadLog::Write("[NimCoraxAssetLoader] frame start {} {} , taskCount = {}", url, Engine::Time::FrameCount(),
                   QueuedTaskCount());
    auto request = Engine::BundleRequest::Send(url, version, kRequestTimeoutSeconds);
    co_await Framework::WaitWebRequestWithTimeout(request, TIMEOUT);
    // Freed before the script is answered, so that the logged count leaves this download out and a
    // download requested by the function can have the slot.
    FreeSlot();

    // An error raised by the script's function must not leave this coroutine, because RunTask has
    // yet to start the next queued download after it.
    Engine::Guard([&] {
        const bool hasArrived = Conclude(*request, url, start.SecondsAgo(), CurrTaskCount());
        // A bundle may arrive without having been stored, so the cache itself is asked, with the
        // address and version that were sent.
        task.func(hasArrived && Engine::BundleCache::Get().IsCached(url, version));
    });
    // Let go before the wait, so that the request is not kept for another frame.
    request = nullptr;
    // RunTask goes on only after this, which puts a frame between one download's end and the next
    // queued start.
    co_await Engine::NextFrame{};
}

}  // namespace Velk
