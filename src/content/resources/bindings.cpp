#include "content/resources/bindings.h"

#include "content/resources/asset_bundle_dependency.h"
#include "content/resources/resource_cache.h"
#include "core/logging/clogger.h"
#include "core/scheduling/main_thread_runner.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_cache.h"
#include "platform/binding/registry.h"
#include "platform/script/script_loader.h"
#include "platform/web/web_request.h"

namespace Framework {

using namespace Engine;

namespace {

using OptionalText = std::optional<std::string>;

int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void BindEnums(Registry& registry) {
    using enum ResourceType;
    registry.Enum<ResourceType>("Framework.ResourceType", {{"ASSET_BUNDLE", ASSET_BUNDLE},
                                                           {"BYTES", BYTES},
                                                           {"TEXT", TEXT},
                                                           {"TEXTURE", TEXTURE},
                                                           {"AUDIO_CLIP", AUDIO_CLIP},
                                                           {"Video", Video},
                                                           {"AUDIO_BANK", AUDIO_BANK}});
    registry.Enum<ResourceLoadMode>("Framework.ResourceLoadMode",
                                    {{"Direct", ResourceLoadMode::Direct},
                                     {"AssetBundle", ResourceLoadMode::AssetBundle},
                                     {"RemoteAssetBundle", ResourceLoadMode::RemoteAssetBundle}});
}

// For scripts, calling one of a resource's routines starts it.
void BindResource(Registry& registry) {
    registry.Class<Resource>("Framework.Resource", kScripts)
        .Constructor()
        .Constant("MAX_TRY_COUNT", Resource::MAX_TRY_COUNT)
        .Field("ResPath", &Resource::ResPath, kScripts)
        .Field("ResType", &Resource::ResType, kScripts)
        .Field("TryLoadCount", &Resource::TryLoadCount, kScripts)
        .Field("IsDone", &Resource::IsDone, kScripts)
        .Field("NeedPreLoad", &Resource::NeedPreLoad, kScripts)
        .Property(
            "ErrorText",
            [](Resource& self) { return self.ErrorText.empty() ? std::nullopt : OptionalText(self.ErrorText); },
            [](Resource& self, OptionalText text) { self.ErrorText = text.value_or(""); }, kScripts)
        .ReadOnly("IsSuccess", &Resource::IsSuccess)
        .ReadOnly("RefCount", &Resource::RefCount)
        .ReadOnly("IsDestroy", &Resource::IsDestroy)
        .ReadOnly("bytesUnloaded", &Resource::BytesUnloaded)
        .ReadOnly("assetBundle", &Resource::Bundle)
        .ReadOnly("AssetObject", &Resource::AssetObject)
        .ReadOnly("DirectObject", &Resource::DirectObject)
        .Method("Retain", &Resource::Retain)
        .Method("Release", &Resource::Release)
        .Method("SetDependencies", &Resource::SetDependencies, Defaults(std::vector<Resource::Ptr>()))
        .Method("GetDependencies", &Resource::GetDependencies)
        .Method("GetDependencies", &Resource::FindDependency)
        .Method("SetWWWAsset", &Resource::SetWWWAsset)
        .Method("SetAssetBundle", &Resource::SetAssetBundle)
        .Method("SetBytes", &Resource::SetBytes)
        .Method("SetText", &Resource::SetText)
        .Method("SetTexture", &Resource::SetAssetObject)
        .Method("SetAudioClip", &Resource::SetAssetObject)
        .Method("SetDirectAsset", &Resource::SetDirectAsset)
        .Method("GetText", &Resource::GetText)
        .Method("GetBytes", &Resource::GetBytes)
        .Method("GetAsset",
                [](Resource& self, OptionalText name, const ClassInfo* type) {
                    return self.GetAsset({name, type});
                })
        .Method("GetMainAsset", &Resource::GetMainAsset)
        .Method("GetAllAssets", &Resource::GetAllAssets)
        /// Calls `callback(asset: Engine.Object?)` once the asset has loaded, nil when there is none such.
        .Method("GetAssetAsync",
                [](Resource& self, OptionalText name, const ClassInfo* type, Resource::AssetHandler callback) {
                    MainThreadRunner::Run(self.GetAssetAsync({name, type}, callback));
                })
        /// Calls `callback(resource: Framework.Resource)` once the bundle's assets are loaded.
        .Method("PreloadAssetBundleAsset",
                [](Resource& self, Resource::Handler callback) {
                    MainThreadRunner::Run(self.PreloadAssetBundleAsset(callback));
                })
        .Method("UnloadBinaryBytes", &Resource::UnloadBinaryBytes)
        .Method("Destroy", &Resource::Destroy);
}

void BindDependency(Registry& registry) {
    using Dependency = AssetBundleDependency;
    registry.Class<Dependency>("Framework.AssetBundleDependency", kScripts)
        .With(kSingletonMembers)
        .Constructor()
        .Field("useBundleReference", &Dependency::useBundleReference, kScripts)
        .ReadOnly("MainManifest", &Dependency::MainManifest)
        .Method(
            "InitMainManifest",
            [](Dependency& self, Resource& res, bool initCounts) { self.InitMainManifest(res, initCounts); },
            Defaults(false))
        .Method("InitBundleReferencedCount", &Dependency::InitBundleReferencedCount)
        .Method("SwitchBundleReference", &Dependency::SwitchBundleReference)
        .Method("IsUseBundleReference", &Dependency::IsUseBundleReference)
        .Method("GetReferencedCount", &Dependency::GetReferencedCount)
        .Method("GetAssetBundleNameByAssetPath", &Dependency::GetAssetBundleNameByAssetPath)
        .Method("GetAssetBundleHash", &Dependency::GetAssetBundleHash)
        .Method("GetAssetBundleHash128", &Dependency::GetAssetBundleHash128)
        .Method("GetDirectDependencies", &Dependency::GetDirectDependencies)
        .Method("GetAllDependencies", &Dependency::GetAllDependencies);
}

Resource::Ptr GetResource(ResourceCache& cache, OptionalText path, ScriptFunction function, ScriptTable receiver,
                          ResourceType type, bool preload) {
    if (!path) {
        CLogger::LogError("[resPath=], resource path is empty!");
        throw Error("ResourceCache.GetResource: expected a resource path, got nil");
    }
    return cache.GetResource(*path, ResourceListener{.script = {function, receiver}}, type, preload);
}

// The sizes whose names say "Mb" count KiB; scripts rely on that.
void BindCacheSettings(ClassBuilder<ResourceCache>& cache) {
    constexpr int64_t kSizeUnit = 1024;
    for (const auto& [name, unit] : {std::pair{"Secs", 1}, {"Minutes", 60}, {"Hours", 3600}, {"Days", 86400}}) {
        cache.Property(
            fmt::format("CoraxCachingExpirationDelayIn{}", name),
            [unit = unit](ResourceCache&) { return BundleCache::Get().expirationSeconds / unit; },
            [unit = unit](ResourceCache&, int delay) {
                BundleCache::Get().expirationSeconds = Saturated(int64_t{delay} * unit);
            },
            kScripts);
    }
    cache
        .Property(
            "CoraxCachingMaximumStorageSpaceInMb",
            [](ResourceCache&) { return Saturated(BundleCache::Get().maximumBytes / kSizeUnit); },
            [](ResourceCache&, int size) { BundleCache::Get().maximumBytes = size * kSizeUnit; }, kScripts)
        .ReadOnly("CoraxCachingUnusedSpaceInMb",
                  [](ResourceCache&) { return Saturated(BundleCache::Get().FreeBytes() / kSizeUnit); })
        .ReadOnly("CoraxCachingUsedSpaceInMb",
                  [](ResourceCache&) { return Saturated(BundleCache::Get().UsedBytes() / kSizeUnit); })
        .ReadOnly("CoraxCachingSpacePath", [](ResourceCache&) { return BundleCache::Get().Folder(); })
        .Method("EnableCoraxCachingCompression",
                [](ResourceCache&, bool enable) { BundleCache::Get().compressionEnabled = enable; });
}

void BindCache(Registry& registry) {
    registry.Class<ResourceCache>("Framework.ResourceCache", kScripts)
        .With(kSingletonMembers)
        .With(BindCacheSettings)
        .Constructor()
        .ReadOnly("resLoadMode", &ResourceCache::ResLoadMode)
        .Property(
            "isLuaBundle", [](ResourceCache&) { return ScriptLoader::Current().fromBundles; },
            [](ResourceCache&, bool fromBundles) { ScriptLoader::Current().fromBundles = fromBundles; }, kScripts)
        .Method("AddLuaBundle", [](ResourceCache&, std::string name,
                                   AssetBundle& bundle) { ScriptLoader::Current().AddSearchBundle(name, bundle); })
        .Method("Init", &ResourceCache::Init)
        /// (path, fn, receiver, type, preload)
        /// (path, fn, type, preload)
        /// Calls `fn(resource: Framework.Resource)` once loading has ended, the receiver first where there is one.
        .Method("GetResource", GetResource, Defaults(ResourceType::ASSET_BUNDLE, false))
        .Method(
            "GetResource",
            [](ResourceCache& self, OptionalText path, ScriptFunction function, ResourceType type, bool preload) {
                return GetResource(self, path, function, {}, type, preload);
            },
            Defaults(false))
        .Method("GetResourceNoLoadIfNotExists", &ResourceCache::GetResourceNoLoadIfNotExists)
        /// Removes the listener `fn(resource: Framework.Resource)` added with that receiver for the path.
        .Method("RemoveListener",
                [](ResourceCache& self, const std::string& path, ScriptFunction function, ScriptTable receiver) {
                    self.RemoveScriptListener(path, {function, receiver});
                })
        .Method("OnResourceDone", &ResourceCache::OnResourceDone)
        .Method("DestroyResource", &ResourceCache::DestroyResource)
        .Method("DestroyResource",
                [](ResourceCache& self, const std::string& path) {
                    if (const Resource::Ptr res = self.GetResourceNoLoadIfNotExists(path)) self.DestroyResource(*res);
                })
        .Method("DestroyUnusedResources", &ResourceCache::DestroyUnusedResources)
        /// Calls `callback(asset: Engine.Object?)` once the resource's asset has loaded, nil when there is none such.
        .Method("GetAssetAsync",
                [](ResourceCache& self, Resource& res, Resource::AssetHandler callback, OptionalText name,
                   const ClassInfo* type) {
                    self.GetAssetAsync(res, callback, {name, type});
                })
        /// Calls `fn(ok: boolean)` once the manifest is read, the receiver first where there is one.
        .Method("LoadMainManifest",
                [](ResourceCache& self, const std::string& path, ScriptFunction function, ScriptTable receiver) {
                    self.LoadMainManifest(path, ScriptHandler{function, receiver});
                })
        .Method("Dump", &ResourceCache::Dump)
        .Method("DumpWithPattern", &ResourceCache::DumpWithPattern, Defaults(""));
}

}  // namespace

void BindResources(Registry& registry) {
    BindEnums(registry);
    BindResource(registry);
    BindDependency(registry);
    BindCache(registry);
}

}  // namespace Framework
