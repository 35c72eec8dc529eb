/*
 * Downloads bundles by name, counts their users and hands out operations that a routine can wait
 * on. A request picks the variant's name, then either adds a count to a known bundle or starts its
 * download and those of its dependencies. Update, driven each frame by a component that Initialize
 * creates, moves ended downloads into the loaded or the error table, and the operations poll those
 * tables. Initialize has to finish first, because hashes, variants and dependencies come from the
 * main manifest.
 */
#include "content/simulation/asset_bundle_manager.h"

#include <algorithm>

#include "content/bundles/bundle_manager.h"
#include "content/bundles/load_log.h"
#include "content/paths/utility.h"
#include "content/resources/asset_bundle_dependency.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/bundle_request.h"
#include "platform/assets/resources.h"
#include "platform/assets/scene_loading.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/local.h"
#include "platform/text/strings.h"

namespace Velk {

using Engine::AssetBundle;
using Framework::CLogger;

namespace {

class DownloadDriver : public Engine::Component {
public:
    void Update() override { AssetBundleManager::Get().Update(); }
};

std::string WithClosingSlash(std::string address) {
    return address.ends_with('/') ? address : address + "/";
}

}  // namespace

// Polling drives the operation: the first poll that finds the bundle with its dependencies also
// starts the work, so an operation that nobody polls never starts it. The outcome is looked up
// until there is one and then kept, which makes the work start once only.
bool AssetBundleLoadOperation::IsDone() {
    if (!hasBundleOutcome_) {
        std::string error;
        bundle_ = AssetBundleManager::Get().GetLoadedAssetBundle(assetBundleName_, error);
        // Null without an error means that something is still downloading; null with an error is
        // final.
        if (!bundle_ && error.empty()) return false;
        hasBundleOutcome_ = true;
        if (!bundle_) Engine::Debug::LogError(error);
        if (bundle_ && work_) request_ = work_(*bundle_);
    }
    // After a failure, or without work, there is no request to wait for, and the operation ends at
    // once. Succeeded tells the two apart by the bundle.
    return !request_ || request_->IsDone();
}

AssetBundleManager& AssetBundleManager::Get() {
    return Engine::Local<AssetBundleManager>();
}

void AssetBundleManager::SetSourceAssetBundleDirectory(std::string_view relativePath) {
    // No closing slash is needed here, since UrlOf adds a missing one.
    BaseDownloadingURL = BundleManager::GetStreamingAssetsPath().append(relativePath);
}

void AssetBundleManager::SetSourceAssetBundleURL(std::string absolutePath) {
    BaseDownloadingURL = WithClosingSlash(std::move(absolutePath)) + Utility::GetPlatformName() + "/";
}

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    const auto* text = Engine::Resources::Load<Engine::TextAsset>("AssetBundleServerURL");
    const std::string_view url = text ? Engine::Strings::Trim(text->Text()) : "";
    // A text of blanks only counts as missing too, and the base address stays as it was.
    if (url.empty()) return Log(LogType::Error, "Development Server URL could not be found.");
    SetSourceAssetBundleURL(std::string(url));
}

Engine::Routine AssetBundleManager::Initialize(std::string manifestAssetBundleName) {
    auto& driver = Engine::SceneObject::New("AssetBundleManager");
    driver.AddComponent<DownloadDriver>();
    // Downloads are only taken in by the driver's Update. If the driver went away with its scene,
    // waiting operations would never end.
    driver.KeepAcrossScenes();

    Log(LogType::Info, "Loading Asset Bundle Manifest: " + manifestAssetBundleName);
    // Called directly, since Request refuses to load anything without a manifest. The version is
    // empty because the hashes are in the very manifest that is being fetched.
    LoadAssetBundleInternal(manifestAssetBundleName, {});
    const auto operation = std::make_shared<AssetBundleLoadOperation>(manifestAssetBundleName, [](AssetBundle& bundle) {
        return bundle.LoadAssetAsync(std::string(Engine::AssetNames::kManifestAsset));
    });
    co_await operation;
    auto* manifest = Engine::Cast<Engine::AssetBundleManifest>(operation->GetAsset());
    if (const auto fault = manifest ? Framework::FaultOfMainManifest(*manifest) : std::nullopt) {
        Log(LogType::Error, fmt::format("The main manifest {} is refused: {}", manifestAssetBundleName, *fault));
        manifest = nullptr;
    }
    // Set on failure as well, so a missing or refused manifest also replaces one from an earlier
    // call, and Request then logs an error until a later Initialize succeeds.
    AssetBundleManifestObject = manifest;
}

AssetBundleManager::Operation AssetBundleManager::LoadAssetBundleAsync(const std::string& assetBundleName) {
    Log(LogType::Info, fmt::format("Loading {} bundle", assetBundleName));
    return Request(assetBundleName, nullptr);
}

AssetBundleManager::Operation AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                 std::string assetName, const Engine::ClassInfo* type) {
    Log(LogType::Info, fmt::format("Loading {} from {} bundle", assetName, assetBundleName));
    // The name is captured by copy, because the work runs in a later poll, after this call has
    // returned.
    return Request(assetBundleName,
                   [assetName, type](AssetBundle& bundle) { return bundle.LoadAssetAsync(assetName, type); });
}

AssetBundleManager::Operation AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                 std::string levelName, bool isAdditive) {
    Log(LogType::Info, fmt::format("Loading {} from {} bundle", levelName, assetBundleName));
    const auto mode = isAdditive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single;
    return Request(assetBundleName, [levelName, mode](AssetBundle& bundle) {
        return Engine::LoadBundleSceneAsync(bundle, levelName, mode);
    });
}

// The bundle's dependencies are counted by its first request only. If A depends on B, two requests
// for A leave A at 2 and B at 1, which matches UnloadAssetBundle: it lets go of B once, when A's
// count reaches 0.
AssetBundleManager::Operation AssetBundleManager::Request(const std::string& assetBundleName,
                                                          AssetBundleLoadOperation::Work work) {
    const std::string name = RemapVariantName(assetBundleName);
    Log(LogType::Info, "Loading Asset Bundle : " + name);
    if (!AssetBundleManifestObject) {
        Log(LogType::Error, "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
    } else if (LoadAssetBundleInternal(name, AssetBundleManifestObject->GetAssetBundleHash(name))) {
        RetryFailedDependencies(name);
    } else {
        LoadDependencies(name);
    }
    // An operation is returned even when nothing was started. Its first poll then finds the bundle
    // neither loaded nor downloading and ends with an error instead of waiting for ever.
    return std::make_shared<AssetBundleLoadOperation>(name, std::move(work));
}

/// Returns whether the bundle was loaded or on its way already.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& assetBundleName, const Engine::Hash128& version) {
    if (const auto loaded = loaded_.find(assetBundleName); loaded != loaded_.end()) {
        ++loaded->second.referencedCount;
        return true;
    }
    if (const auto download = downloads_.find(assetBundleName); download != downloads_.end()) {
        // FinishDownload turns this number into the reference count, so requests made during the
        // download are not lost.
        ++download->second.waitingCount;
        return true;
    }
    // Comes before any change to the tables, because UrlOf may throw.
    const std::string url = UrlOf(assetBundleName);
    // GetLoadedAssetBundle looks at the errors before the downloads, so an old error left here
    // would end the new try's operation at once.
    errors_.erase(assetBundleName);
    downloads_[assetBundleName] = {Engine::BundleRequest::Send(url, version), url, Engine::Time::PreciseRealTime()};
    return false;
}

// The manifest's list already includes the indirect dependencies, so each name is loaded by
// itself, without a look at its own dependencies.
void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    std::vector<std::string> names = AssetBundleManifestObject->GetAllDependencies(assetBundleName);
    if (names.empty()) return;
    // The record keeps the final names, since the other tables are searched by them.
    for (std::string& name : names) name = RemapVariantName(name);
    // A record can exist already when the bundle's own download failed: the bundle is then in
    // neither table, so the next request starts it anew and comes here again.
    if (!dependencies_.emplace(assetBundleName, names).second) {
        // The first try's counts on the dependencies still stand.
        Log(LogType::Error, "m_Dependencies error, duplicate key = " + assetBundleName);
        return RetryFailedDependencies(assetBundleName);
    }
    for (const std::string& name : names)
        LoadAssetBundleInternal(name, AssetBundleManifestObject->GetAssetBundleHash(name));
}

void AssetBundleManager::RetryFailedDependencies(const std::string& assetBundleName) {
    const auto record = dependencies_.find(assetBundleName);
    if (record == dependencies_.end()) return;
    for (const std::string& name : record->second) {
        // In neither table means that the download failed. The others must not be loaded again
        // here, as that would add a count that no unload gives back.
        if (!loaded_.contains(name) && !downloads_.contains(name))
            LoadAssetBundleInternal(name, AssetBundleManifestObject->GetAssetBundleHash(name));
    }
}

std::string AssetBundleManager::UrlOf(const std::string& assetBundleName) const {
    std::optional<std::string> overridden;
    for (const auto& handler : overrideBaseDownloadingURL) {
        // An answer stops the search even if it is an empty string; only nullopt passes on to the
        // next handler.
        if ((overridden = handler(assetBundleName))) break;
    }
    const std::string base = overridden.value_or(BaseDownloadingURL);
    for (const auto& [scheme, means] : {std::pair{"odr://", "ODR"}, {"res://", "asset catalog"}}) {
        if (!Engine::Strings::ToLower(base).starts_with(scheme)) continue;
        throw Engine::Error("Can't load bundle {} through {}: this Corax version or build target doesn't support it.",
                            assetBundleName, means);
    }
    return WithClosingSlash(base) + assetBundleName;
}

// Compares the text before the first dot, so a request that names a variant may still get another.
// With ActiveVariants {"hd", "sd"}, "ui.sd" is taken at rank 1 and then gives way to "ui.hd" at
// rank 0. A name without variants comes back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) const {
    if (!AssetBundleManifestObject) return assetBundleName;
    const std::string base = assetBundleName.substr(0, assetBundleName.find('.'));
    std::optional<std::string> best;
    auto bestRank = ActiveVariants.end();
    for (const std::string& candidate : AssetBundleManifestObject->GetAllAssetBundlesWithVariant()) {
        const std::vector<std::string> parts = Engine::Strings::Split(candidate, '.');
        if (parts.size() < 2 || parts[0] != base) continue;
        const auto rank = std::ranges::find(ActiveVariants, parts[1]);
        // A variant that is not active ranks as end(), behind the active ones. It is taken only
        // while there is no candidate yet, so the first such one stays if no active one follows.
        if (best && rank >= bestRank) continue;
        best = candidate;
        bestRank = rank;
    }
    if (best && bestRank == ActiveVariants.end()) {
        Log(LogType::Warning,
            "Ambigious asset bundle variant chosen because there was no matching active variant: " + *best);
    }
    return best.value_or(assetBundleName);
}

void AssetBundleManager::Update() {
    for (auto next = downloads_.begin(); next != downloads_.end();) {
        // The iterator moves on first, because extracting an entry invalidates the iterators to
        // that entry, and to no other.
        const auto current = next++;
        if (!current->second.request->IsDone()) continue;
        auto finished = downloads_.extract(current);
        FinishDownload(finished.key(), finished.mapped());
    }
}

void AssetBundleManager::FinishDownload(const std::string& assetBundleName, Download& download) {
    std::string error = download.request->ErrorText();
    if (error.empty()) {
        if (AssetBundle* bundle = download.request->TakeBundle()) {
            // Three requests made while it was downloading give a count of 3 here.
            loaded_[assetBundleName] = {bundle, download.waitingCount};
        } else {
            error = assetBundleName + " is not a valid asset bundle.";
        }
        Engine::Debug::Log(fmt::format("[AssetBundleManager] LoadFromCache {} {}s", download.url,
                                       LoadLog::Moment{download.startTime}.SecondsAgo()));
    }
    if (!error.empty())
        errors_[assetBundleName] =
            fmt::format("Failed downloading bundle {} from {}: {}", assetBundleName, download.url, error);
}

// A loaded bundle wins over an error, and an error over a running download. `error` is left
// untouched while the name is downloading, which is how callers know to go on waiting.
AssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) const {
    const auto find = [&](const std::string& name) -> AssetBundle* {
        const auto loaded = loaded_.find(name);
        if (loaded != loaded_.end() && loaded->second.assetBundle) return loaded->second.assetBundle.Get();
        if (const auto failed = errors_.find(name); failed != errors_.end()) {
            error = failed->second;
        } else if (!downloads_.contains(name)) {
            error = fmt::format("The bundle {} is not loaded", name);
        }
        return nullptr;
    };
    AssetBundle* bundle = find(assetBundleName);
    const auto record = dependencies_.find(assetBundleName);
    // The check stops at the first name that is not ready. While one dependency is downloading,
    // the failure of a later one in the list shows only after that download has ended.
    return bundle && (record == dependencies_.end() || std::ranges::all_of(record->second, find)) ? bundle : nullptr;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    // The name is worked out anew, so ActiveVariants has to be the same as at the request for the
    // same bundle to be found. Names from a dependency record, remapped already, map to themselves
    // under that condition.
    const std::string name = RemapVariantName(assetBundleName);
    const auto loaded = loaded_.find(name);
    if (loaded == loaded_.end() || --loaded->second.referencedCount > 0) return;
    if (AssetBundle* bundle = loaded->second.assetBundle.Get()) bundle->Unload(false);
    loaded_.erase(loaded);
    Log(LogType::Info, name + " has been unloaded successfully");

    // Taking the record out keeps its list alive while the nested calls change the table, and lets
    // the next request for this bundle count its dependencies afresh.
    if (const auto record = dependencies_.extract(name)) {
        for (const std::string& dependency : record.mapped()) UnloadAssetBundle(dependency);
    }
}

void AssetBundleManager::Log(LogType type, const std::string& text) const {
    const std::string line = "[AssetBundleManager] " + text;
    // Errors are written in both log modes; JustErrors silences the rest.
    if (type == LogType::Error) return CLogger::LogError(line);
    if (logMode == LogMode::All) type == LogType::Warning ? CLogger::LogWarn(line) : CLogger::Log(line);
}

}  // namespace Velk
