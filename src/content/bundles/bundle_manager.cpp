/*
 * Gives scripts and native callers one entry to bundles, scenes, cache figures and memory
 * clean-up. Static calls go through the current instance, either to its loader or to a coroutine
 * started by StartAnswering, which registers a failure answer first so that the caller hears
 * something even if the manager is torn down. The instance also copies files out of the expansion
 * file and then starts the scripts. Init must have made a manager, or another must have woken,
 * before a call that needs the loader.
 */
#include "content/bundles/bundle_manager.h"

#include <filesystem>

#include "content/bundles/load_log.h"
#include "content/bundles/nim_corax_bundle_loader.h"
#include "content/expansion/copy_file_from_obb_processor.h"
#include "content/expansion/persistent_obb_file_config.h"
#include "content/resources/resource_cache.h"
#include "content/simulation/simulation_bundle_loader.h"
#include "core/native/tandem_mgr.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_request.h"
#include "platform/assets/resources.h"
#include "platform/assets/scene_loading.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/host.h"
#include "platform/script/script_state.h"

namespace Velk {

using Engine::AssetBundle;
using Engine::BundleCache;
using Engine::Routine;
using LoadLog::Moment;

namespace {

// Rounds toward zero, so 5,767,168 bytes (5.5 MiB) give 5. The clamp comes before the cast, so
// that a very large size gives the greatest int rather than a wrapped value.
int ToMebibytes(int64_t bytes) {
    return static_cast<int>(std::clamp<int64_t>(bytes / (1 << 20), INT32_MIN, INT32_MAX));
}

using Answer = PendingAnswers::Answer;

// The parameters are taken by value because the coroutine outlives the call that made it. The
// failure answer is withdrawn before the function runs, so that the script is not called a second
// time at teardown.
Routine CallAfter(std::shared_ptr<Engine::AsyncOperation> operation, Engine::ScriptFunction func, Answer answered) {
    co_await operation;
    answered();
    func();
}

Routine LoadByRequest(std::string url, BundleManager::BundleHandler callback, Answer answered) {
    const Moment start;
    const auto request = Engine::BundleRequest::Send(url);
    // The request is already under way; this wait keeps the callback out of the caller's own call,
    // even if the request ends at once.
    co_await Engine::NextFrame{};
    co_await request;
    // Past the last wait, and before either branch, so that both the error path and the good one
    // call back once.
    answered();
    if (!request->ErrorText().empty()) {
        LoadLog::Write("[BundleManager] LoadAssetBundleAsyncCoroutine {}, error {}", url, request->ErrorText());
        callback(nullptr);
        co_return;
    }
    AssetBundle* bundle = request->TakeBundle();
    // Taken just before the callback, so that the log tells the loading time from the time spent
    // in the callback.
    const Moment called;
    callback(bundle);
    LoadLog::Write(
        "[BundleManager] LoadAssetBundleAsyncCoroutine {} {} loaded successfully in {} seconds, callback in {} "
        "secondes",
        url, LoadLog::Was(bundle), start.SecondsUntil(called), called.SecondsAgo());
}

Routine LoadFromFile(std::string name, std::string url, BundleManager::BundleHandler callback, Answer answered) {
    // A "jar:" address points into the Android package, where a plain file check finds nothing, so
    // the check is left out and the load itself decides.
    const bool isInPackage = Engine::Host().platform == Engine::HostPlatform::Android && url.starts_with("jar:");
    if (!isInPackage && !Engine::Files::IsFile(url)) {
        answered();
        Engine::Debug::LogError(fmt::format(
            "LoadAssetBundleAsyncCoroutine3(LoadFromFileAsync) failed {} not exist with path {}", name, url));
        callback(nullptr);
        co_return;
    }
    const auto request = AssetBundle::LoadFromFileAsync(url);
    co_await request;
    auto* bundle = request->AssetAs<AssetBundle>();
    if (!bundle) {
        Engine::Debug::LogError(
            fmt::format("LoadAssetBundleAsyncCoroutine3(LoadFromFileAsync) request.assetBunle nil {} with path {}, "
                        "test LoadFromFile",
                        name, url));
        // A second, blocking try from the same path; the callback gets null only when this fails
        // too.
        bundle = AssetBundle::LoadFromFile(url);
    }
    answered();
    callback(bundle);
}

}  // namespace

BundleManager& BundleManager::Init(Engine::Transform* parent, bool useFramework, ScriptStarter scripts) {
    auto& object = Engine::SceneObject::New("BundleManager", parent);
    auto& manager = object.AddComponent<BundleManager>();
    // Set before the loader is added, because NimCoraxBundleLoader::Start reads them through
    // Scripts() and calls startupLua.
    manager.scripts_ = std::move(scripts);
    if (useFramework) {
        manager.loader_ = object.AddComponent<NimCoraxBundleLoader>();
    } else {
        manager.loader_ = object.AddComponent<SimulationBundleLoader>();
    }
    return manager;
}

Engine::Handle<BundleManager>& BundleManager::Instance() {
    return Engine::Local<Engine::Handle<BundleManager>>();
}

BundleManager& BundleManager::Require() {
    if (!Instance()) throw Engine::Error("there is no BundleManager");
    return *Instance();
}

IBundleLoader& BundleManager::Loader() {
    return *Require().loader_;
}

void BundleManager::Awake() {
    Instance() = this;
}

void BundleManager::StartAnswering(const std::function<Routine(Answer)>& routine, Answer failure) {
    BundleManager& manager = Require();
    // The failure is registered before the routine starts. The factory is called before this
    // function returns, which is why callers may capture by reference in it; the coroutine it
    // makes must hold its arguments by value.
    manager.StartLastingRoutine(routine(manager.answers_.Await(std::move(failure))));
}

// The routines stop first, so that none answers after the failures are given.
void BundleManager::TearDown() {
    Component::TearDown();
    answers_.FailAll();
}

// One hash for each name, in the order of GetAllAssetBundles, so that the two lists match by
// index. Raises when the manifest has not been loaded.
std::vector<std::string> BundleManager::GetAssetBundleHashs() {
    std::vector<std::string> hashes;
    for (const std::string& name : Loader().GetAllAssetBundles())
        hashes.push_back(Loader().GetAssetBundleHash(name).ToString());
    return hashes;
}

// Asks with the same address and hash that a download into the cache uses, so both must keep being
// derived in the same way.
bool BundleManager::IsVersionCached(const std::string& assetBundleName) {
    return BundleCache::Get().IsCached(Loader().GetDownloadingURL(assetBundleName),
                                       Loader().GetAssetBundleHash(assetBundleName));
}

int BundleManager::DefaultCacheSpaceOccupied() {
    return ToMebibytes(BundleCache::Get().UsedBytes());
}

int BundleManager::DefaultCacheSpaceFree() {
    return ToMebibytes(BundleCache::Get().FreeBytes());
}

int BundleManager::DefaultCacheMaximumAvailableStorageSpace() {
    return ToMebibytes(BundleCache::Get().maximumBytes);
}

std::string BundleManager::GetStreamingAssetsPath() {
    using enum Engine::HostPlatform;
    const Engine::HostSettings& host = Engine::Host();
    // The editor takes the AssetBundles folder under the working directory. The third slash suits
    // a path such as C:/Game, which has none in front.
    if (host.IsEditor())
        return "file:///" +
               Engine::Paths::WithForwardSlashes((std::filesystem::current_path() / "AssetBundles").string());
    const bool isMobile = host.platform == Android || host.platform == IPhone;
    return (isMobile ? "" : "file://") + Engine::StreamingAssetsPath();
}

void BundleManager::UnloadSceneAsync(std::string sceneName, Engine::ScriptFunction func) {
    // The failure answer is the same bare call, so the script cannot tell a finished unload from a
    // manager that went first.
    StartAnswering(
        [&](Answer answered) { return CallAfter(Engine::UnloadSceneAsync(std::move(sceneName)), func, answered); },
        [func] { func(); });
}

void BundleManager::UnloadUnusedAssetsAsync(Engine::ScriptFunction func) {
    StartAnswering([&](Answer answered) { return CallAfter(Engine::Resources::UnloadUnusedAssets(), func, answered); },
                   [func] { func(); });
}

void BundleManager::GCCollect() {
    // Does nothing when no script state is current.
    if (auto* scripts = Engine::ScriptState::Current()) scripts->CollectGarbage();
}

void BundleManager::LoadAssetBundleAsync2(const std::string& assetBundleName, BundleHandler callback) {
    StartAnswering(
        [&](Answer answered) { return LoadByRequest(Loader().GetDownloadingURL(assetBundleName), callback, answered); },
        [callback] { callback(nullptr); });
}

void BundleManager::LoadAssetBundleAsync3(const std::string& assetBundleName, BundleHandler callback) {
    StartAnswering(
        [&](Answer answered) {
            return LoadFromFile(assetBundleName, Loader().GetDownloadingURL(assetBundleName), callback, answered);
        },
        [callback] { callback(nullptr); });
}

void BundleManager::ProcessCopyObbFile() {
    const auto& files = Framework::PersistentObbFileConfig::Instance().GetAllFiles();
    // The copy reads through the resource cache, which the simulation loader has no other use for.
    auto& cache = Framework::ResourceCache::Instance();
    // With no files to copy the cache is left alone, and a cache that a loader has already set up
    // is not set up again.
    if (!files.empty() && !cache.IsInitialized())
        cache.Init(GetSceneObject(), Framework::ResourceLoadMode::AssetBundle, false);

    auto& processor = Framework::CopyFileFromObbProcessor::Instance();
    // Set before Process, so that the completion is heard however soon it comes.
    processor.setCompleteCallBack({this, &BundleManager::OnCopyObbFileComplete});
    processor.Process(files);
}

void BundleManager::OnCopyObbFileComplete() {
    // Marked before the scripts start, so that they find the copy finished from their first line
    // on.
    Framework::PersistentObbFileConfig::Instance().IsProcessFinish = true;
    Framework::TandemMgr::hideTransition();
    Engine::Debug::Log("BundleManager onCopyObbFileComplete");
    scripts_.startupLua();
}

}  // namespace Velk
