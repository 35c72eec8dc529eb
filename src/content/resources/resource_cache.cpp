#include "content/resources/resource_cache.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include <fmt/chrono.h>

#include "content/bundles/bundle_manager.h"
#include "content/paths/file_utils.h"
#include "content/resources/asset_async_loader.h"
#include "content/resources/asset_bundle_dependency.h"
#include "content/resources/bundle_resource_loader.h"
#include "content/resources/direct_resource_loader.h"
#include "core/logging/clogger.h"
#include "platform/assets/asset_bundle.h"
#include "platform/scene/scene_object.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Framework {

// Bundles that depend on each other would otherwise keep each other alive.
ResourceCache::~ResourceCache() {
    for (const auto& [path, res] : resources_) res->SetDependencies({});
}

namespace {

// A path is one resource, of the kind that it was first asked for as; another kind gets that, which is not what was
// meant. Scripts may leave the kind out of a request for what they have asked for already, which then asks for a
// bundle; a bundle that another needs is asked for as one.
void CheckKind(const Resource& known, ResourceType asked) {
    if (known.ResType == asked) return;
    CLogger::LogError(fmt::format("The resource [{}] is asked for as kind {}, but it is loaded as kind {}",
                                  known.ResPath, static_cast<int>(asked), static_cast<int>(known.ResType)));
}

}  // namespace

// Nothing changes unless the object takes the loaders: one that is being destroyed takes none.
void ResourceCache::Init(Engine::SceneObject& hangGO, ResourceLoadMode loadMode, bool supportCoraxCachingSystem) {
    auto& assetLoader = hangGO.AddComponent<AssetAsyncLoader>();
    IResourceLoader* loader = nullptr;
    if (loadMode == ResourceLoadMode::Direct) {
        loader = &hangGO.AddComponent<DirectResourceLoader>();
    } else {
        auto& bundleLoader = hangGO.AddComponent<BundleResourceLoader>();
        bundleLoader.Init(assetLoader, supportCoraxCachingSystem);
        loader = &bundleLoader;
    }
    mode_ = loadMode;
    assetLoader_ = assetLoader;
    loader_ = *loader;
    loader_->ReportTo(*this);
}

bool ResourceCache::IsInitialized() const {
    return loader_ && !loader_->IsGone() && assetLoader_;
}

void ResourceCache::RequireInit() const {
    if (!IsInitialized())
        throw Engine::Error("the resource cache has no loader: Init has not been called, or its object is gone");
}

Resource::Ptr ResourceCache::GetResource(const std::string& resPath, Resource::Handler onComplete, ResourceType resType,
                                         bool needPreloadAsset) {
    return GetResource(resPath, ResourceListener{std::move(onComplete)}, resType, needPreloadAsset);
}

Resource::Ptr ResourceCache::GetResource(const std::string& resPath, const ResourceListener& listener,
                                         ResourceType resType, bool needPreloadAsset) {
    RequireInit();
    const auto found = resources_.find(KeyOf(resPath, resType));
    const Resource::Ptr known = found == resources_.end() || found->second->IsDestroy() ? nullptr : found->second;
    if (known && resType != ResourceType::ASSET_BUNDLE) CheckKind(*known, resType);
    if (known && known->IsDone) {
        if (listener && needPreloadAsset && known->IsSuccess()) {
            GetAssetAsync(*known, [known, listener](Engine::Object*) { listener(*known); });
        } else {
            listener(*known);
        }
        return known;
    }

    const Resource::Ptr res = known ? known : Enter(resPath, resType);
    res->NeedPreLoad |= needPreloadAsset;
    if (listener) listeners_[res].push_back(listener);
    if (!known) LoadWithDependencies(res);
    return res;
}

// One that a script has destroyed holds nothing any more, and is asked for anew.
Resource::Ptr ResourceCache::GetResourceNoLoadIfNotExists(const std::string& resPath) const {
    auto found = resources_.find(resPath);
    if (found == resources_.end()) found = resources_.find(KeyOf(resPath, ResourceType::ASSET_BUNDLE));
    return found == resources_.end() || found->second->IsDestroy() ? nullptr : found->second;
}

// A bundle's file name is its name too, so that the lists of all bundles, which give file names, ask for the bundles
// that others depend on. A name that is left still ending in the extension would be another file.
std::string ResourceCache::KeyOf(std::string_view resPath, ResourceType resType) const {
    const bool isBundleName = resType == ResourceType::ASSET_BUNDLE && mode_ != ResourceLoadMode::Direct;
    if (!isBundleName) return std::string(resPath);
    constexpr std::string_view kExtension = FileUtils::ASSET_BUNDLE_EXTENSION;
    std::string key = Engine::Strings::ToLower(resPath);
    const std::string_view name = std::string_view(key).substr(0, key.size() - kExtension.size());
    if (key.ends_with(kExtension) && !name.ends_with(kExtension)) key.resize(name.size());
    return key;
}

Resource::Ptr ResourceCache::Enter(const std::string& resPath, ResourceType resType) {
    auto res = std::make_shared<Resource>();
    res->ResPath = KeyOf(resPath, resType);
    res->ResType = resType;
    res->Retain();
    return resources_[res->ResPath] = std::move(res);
}

// Depth first, so that the loader gets each bundle after those it needs. A chain may be too long for recursion.
void ResourceCache::LoadWithDependencies(const Resource::Ptr& res) {
    struct Visit {
        Resource::Ptr res;
        std::vector<std::string> names;
        std::vector<Resource::Ptr> dependencies;
    };
    std::vector<Visit> path;
    const auto descend = [&](const Resource::Ptr& next) {
        const bool hasDependencies = next->IsBundle() && mode_ != ResourceLoadMode::Direct;
        auto names =
            hasDependencies ? AssetBundleDependency::Instance().GetDirectDependencies(next->ResPath) : std::nullopt;
        path.push_back({next, std::move(names).value_or(std::vector<std::string>())});
    };

    descend(res);
    while (!path.empty()) {
        Visit& visit = path.back();
        if (visit.dependencies.size() == visit.names.size()) {
            visit.res->SetDependencies(std::move(visit.dependencies));
            loader_->LoadResource(*visit.res);
            path.pop_back();
            continue;
        }
        const std::string& name = visit.names[visit.dependencies.size()];
        const Resource::Ptr known = GetResourceNoLoadIfNotExists(name);
        if (known) CheckKind(*known, ResourceType::ASSET_BUNDLE);
        const Resource::Ptr dependency = known ? known : Enter(name, ResourceType::ASSET_BUNDLE);
        visit.dependencies.push_back(dependency);
        if (!known) descend(dependency);
    }
}

bool ResourceCache::Holds(const Resource& res) const {
    return GetResourceNoLoadIfNotExists(res.ResPath).get() == &res;
}

template <class Predicate>
void ResourceCache::RemoveLastListener(const std::string& resPath, Predicate matches) {
    const auto found = listeners_.find(GetResourceNoLoadIfNotExists(resPath));
    if (found == listeners_.end()) return;
    std::vector<ResourceListener>& listeners = found->second;
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), matches);
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void ResourceCache::RemoveListener(const std::string& resPath, const Resource::Handler& onComplete) {
    RemoveLastListener(
        resPath, [&](const ResourceListener& listener) { return listener.native && listener.native == onComplete; });
}

void ResourceCache::RemoveScriptListener(const std::string& resPath, const Engine::ScriptHandler& handler) {
    RemoveLastListener(resPath,
                       [&](const ResourceListener& listener) { return listener.script && listener.script == handler; });
}

namespace {

// A bundle is reported after its dependencies, so each of them has its outcome by now; a script may have destroyed
// one since. Gives why the bundle cannot be used, if it cannot.
std::optional<std::string> FailedDependency(const Resource& res) {
    for (const Resource::Ptr& dependency : res.GetDependencies()) {
        if (dependency->IsDestroy()) return fmt::format("its dependency {} was destroyed", dependency->ResPath);
        if (dependency->IsGone()) return fmt::format("its dependency {} was unloaded", dependency->ResPath);
        if (dependency->IsDone && !dependency->IsSuccess())
            return fmt::format("its dependency {} did not load", dependency->ResPath);
    }
    return std::nullopt;
}

// Files of other kinds have their fetch's line, which names the address and the error. A load that stopped with its
// loader did not fail: that is how every load in flight ends when the client closes.
void LogBundleFailure(const Resource& res) {
    if (res.ErrorText == IResourceLoader::kGoneText)
        return CLogger::LogWarn(fmt::format("Load bundle [{}] stopped: {}", res.ResPath, res.ErrorText));
    const auto& dependency = AssetBundleDependency::Instance();
    const bool isUnlisted = dependency.MainManifest() && !dependency.Lists(res.ResPath);
    CLogger::LogError(fmt::format("Load bundle [{}] failed: {}", res.ResPath,
                                  isUnlisted ? "it is not in the main manifest" : res.ErrorText));
}

}  // namespace

void ResourceCache::OnResourceDone(Resource& res, bool isSuccess) {
    const Resource::Ptr kept = SharedFrom(res);
    if (auto failure = isSuccess ? FailedDependency(res) : std::nullopt) {
        res.ErrorText = std::move(*failure);
        res.UnloadBinaryBytes();  // so that no scene is read from it either
        isSuccess = false;
    }
    if (!isSuccess && res.IsBundle() && mode_ != ResourceLoadMode::Direct) LogBundleFailure(res);
    if (const auto waiting = listeners_.extract(kept)) {
        for (const ResourceListener& listener : waiting.mapped()) {
            try {
                listener(res);
            } catch (const std::exception& error) {
                CLogger::LogError(fmt::format("Resource Handle Error=====>{}@{}@{}", res.ResPath, error.what(),
                                              Engine::StackOf(error)));
            }
        }
    }
    if (!isSuccess) ForgetFailedLoad(res);
}

// So that the next request tries it anew. A failed dependency was kept while the bundles that need it still loaded;
// it goes with the last of them.
void ResourceCache::ForgetFailedLoad(Resource& res) {
    std::vector<Resource::Ptr> failed{SharedFrom(res)};
    while (!failed.empty()) {
        const Resource::Ptr next = std::move(failed.back());
        failed.pop_back();
        const std::vector<Resource::Ptr> dependencies = next->GetDependencies();
        DestroyResource(*next);
        if (!next->IsDestroy()) continue;
        for (const Resource::Ptr& dependency : dependencies) {
            if (dependency->IsDone && !dependency->IsSuccess() && dependency->RefCount() <= 1)
                failed.push_back(dependency);
        }
    }
}

void ResourceCache::DestroyResource(Resource& res) {
    if (res.IsDestroy()) return;
    const Resource::Ptr kept = SharedFrom(res);
    if (res.IsDone && res.RefCount() > 1) {
        CLogger::LogError(fmt::format("DestroyResource[resPath={}],RefCount>1.", res.ResPath));
        return;
    }
    if (!res.IsDone) {
        DropScriptListeners(kept);
        if (listeners_.contains(kept) || (loader_ && loader_->IsLoading(res))) return;
        if (loader_) loader_->RemoveResource(res);
    }
    if (Holds(res)) resources_.erase(res.ResPath);
    res.Destroy();
}

// A script's listener is its own request, which it takes back. The native ones are the loads of the client's parts,
// such as the bundle manager's for the scripts, which have promised an answer: the load goes on for them.
void ResourceCache::DropScriptListeners(const Resource::Ptr& res) {
    const auto found = listeners_.find(res);
    if (found == listeners_.end()) return;
    std::vector<ResourceListener>& listeners = found->second;
    std::erase_if(listeners, [](ResourceListener& listener) {
        listener.script = {};
        return !listener;
    });
    if (listeners.empty()) listeners_.erase(found);
}

void ResourceCache::DestroyUnusedResources() {
    std::erase_if(resources_, [](const auto& entry) { return entry.second->IsDestroy(); });
    std::vector<Resource::Ptr> candidates;
    for (const auto& [path, res] : resources_) candidates.push_back(res);
    while (!candidates.empty()) {
        const Resource::Ptr res = std::move(candidates.back());
        candidates.pop_back();
        if (res->RefCount() > 1 || !Holds(*res)) continue;
        const std::vector<Resource::Ptr> dependencies = res->GetDependencies();
        DestroyResource(*res);
        if (res->IsDestroy()) std::ranges::copy(dependencies, std::back_inserter(candidates));
    }
    DestroyUnheldLoops();
}

// Bundles that depend on each other in a loop count on each other, so that none of them ever falls to one. What
// is counted on from outside the cache's resources is held, and so is all that it depends on; so is what is still
// loading, which its loader has. The rest is only held by the cache and by each other.
void ResourceCache::DestroyUnheldLoops() {
    std::unordered_map<const Resource*, int> outsideCounts;
    for (const auto& [path, res] : resources_) {
        if (!res->IsDestroy()) outsideCounts.emplace(res.get(), res->RefCount() - 1);
    }
    for (const auto& [res, count] : outsideCounts) {
        for (const Resource::Ptr& dependency : res->GetDependencies()) {
            if (const auto counted = outsideCounts.find(dependency.get()); counted != outsideCounts.end())
                --counted->second;
        }
    }
    std::vector<const Resource*> held;
    for (const auto& [res, count] : outsideCounts) {
        if (count > 0 || !res->IsDone) held.push_back(res);
    }
    while (!held.empty()) {
        const Resource* res = held.back();
        held.pop_back();
        if (!outsideCounts.erase(res)) continue;
        for (const Resource::Ptr& dependency : res->GetDependencies()) held.push_back(dependency.get());
    }
    std::vector<Resource::Ptr> unheld;
    std::erase_if(resources_, [&](const auto& entry) {
        const bool isUnheld = outsideCounts.contains(entry.second.get());
        if (isUnheld) unheld.push_back(entry.second);
        return isUnheld;
    });
    for (const Resource::Ptr& res : unheld) res->Destroy();
}

void ResourceCache::GetAssetAsync(Resource& res, Resource::AssetHandler callback, Resource::AssetQuery query) {
    RequireInit();
    assetLoader_->GetAssetAsync(res, std::move(callback), std::move(query));
}

void ResourceCache::LoadMainManifest(const std::string& path, Engine::Callback<bool> onDone) {
    if (mode_ == ResourceLoadMode::Direct) return onDone(true);
    GetResource(path, Resource::Handler([this, onDone](Resource& res) { onDone(!AdoptManifest(res)); }));
}

void ResourceCache::LoadMainManifest2(const std::string& path, ManifestHandler action) {
    if (mode_ == ResourceLoadMode::Direct) return action(std::nullopt);
    GetResource(path, Resource::Handler([this, action](Resource& res) {
                    if (!res.IsSuccess()) return LoadManifestFromFile(SharedFrom(res), action);
                    action(AdoptManifest(res));
                }));
}

std::optional<std::string> ResourceCache::AdoptManifest(Resource& res) {
    if (!res.IsSuccess()) return fmt::format("the bundle {} did not load", res.ResPath);
    std::optional<std::string> refusal = AssetBundleDependency::Instance().InitMainManifest(res, false);
    // A refused bundle is forgotten, so that another try reads the file anew.
    if (refusal) DestroyResource(res);
    return refusal;
}

// By the time the file has been read, the failed resource has left the cache; it only carries the bundle.
void ResourceCache::LoadManifestFromFile(Resource::Ptr failed, ManifestHandler action) {
    Velk::BundleManager::LoadAssetBundleAsync3(failed->ResPath, [this, failed, action](Engine::AssetBundle* bundle) {
        if (bundle) {
            Engine::Debug::LogError("LoadMainManifest2 coraxwebrequest==>loadfromfile[async] success :main_manifest");
            failed->ErrorText.clear();
            failed->SetAssetBundle(bundle);
            std::optional<std::string> refusal = AdoptManifest(*failed);
            bundle->Unload(false);
            if (!refusal) return action(std::nullopt);
            return action(std::move(refusal));
        }
        action(fmt::format(
            "LoadAssetBundleAsync3 InitMainManifest coraxwebrequest==>loadfromfileasync/loadfromfile failed {}",
            failed->ResPath));
    });
}

void ResourceCache::Dump(const std::optional<std::string>& sceneName) const {
    if (sceneName) CLogger::LogResource("Scene:" + *sceneName + "\n");
    DumpWithPattern("");
}

void ResourceCache::DumpWithPattern(std::string_view pattern) const {
    const std::string wanted = Engine::Strings::ToLower(pattern);
    const std::string subject =
        wanted.empty() ? fmt::format("all resources[{}]", Count()) : fmt::format("resources[pattern={}]", wanted);
    CLogger::LogResource(
        fmt::format("{:%Y-%m-%d %H:%M:%S}----Dump {} ----", fmt::localtime(std::time(nullptr)), subject));

    std::vector<std::pair<std::string, Resource::Ptr>> sorted(resources_.begin(), resources_.end());
    std::ranges::sort(sorted);
    std::string lines;
    for (const auto& [path, res] : sorted) {
        if (path.find(wanted) == path.npos) continue;
        lines += fmt::format("{}[refCount={},bytesUnloaded={}]\n", path, res->RefCount(),
                             Engine::Numbers::ToText(res->BytesUnloaded()));
    }
    CLogger::LogResource(lines);
}

}  // namespace Framework
