#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/singletons/singleton.h"
#include "platform/assets/asset_bundle_manifest.h"

namespace Framework {

class Resource;

/// Why a main manifest must not be used: a name that leaves the bundles' root, or bundles that depend on each other
/// in a cycle. None when it is sound.
std::optional<std::string> FaultOfMainManifest(const Engine::AssetBundleManifest& manifest);

/// Holds the main manifest. The manifest speaks in file names; the lists given here are without the bundle extension,
/// as the resource cache's keys are.
class AssetBundleDependency : public Singleton<AssetBundleDependency> {
public:
    /// Null until a manifest has been loaded.
    Engine::AssetBundleManifest* MainManifest() const { return manifest_.Get(); }
    /// Raises until then.
    Engine::AssetBundleManifest& RequireManifest() const;

    /// Takes the resource's main asset, and retains the resource, if that is a manifest whose names all stay under
    /// the bundles' root and whose bundles depend on each other in no cycle. Otherwise nothing changes, and the
    /// result says why. A resource that has not loaded successfully is ignored.
    std::optional<std::string> InitMainManifest(Resource& res, bool initBundleReferencedCount);
    void InitBundleReferencedCount();
    void SwitchBundleReference(bool open) { useBundleReference = open; }
    bool IsUseBundleReference() const { return useBundleReference; }
    /// How many bundles depend directly on this one, as last counted.
    int GetReferencedCount(std::string_view assetBundlePath) const;

    /// Whether the manifest has this bundle, by its name or its file name.
    bool Lists(std::string_view assetBundleName) const;

    std::string GetAssetBundleNameByAssetPath(std::string_view assetPath) const;
    /// By file name. Raises without a manifest.
    std::string GetAssetBundleHash(std::string_view assetBundleName) const;
    /// Whether there is a manifest, and the hash.
    std::pair<bool, Engine::Hash128> GetAssetBundleHash128(std::string_view assetBundleName) const;

    /// None without a manifest.
    std::optional<std::vector<std::string>> GetDirectDependencies(std::string_view assetBundleName) const;
    std::optional<std::vector<std::string>> GetAllDependencies(std::string_view assetBundleName) const;
    /// The first bundle that this one needs, directly or not, and that the manifest does not list. None without a
    /// manifest, or when it lists them all.
    std::optional<std::string> FirstUnlistedDependency(std::string_view assetBundleName) const;

    /// Whether a bundle with a single asset caches it, and is unloaded if no other bundle needs it.
    bool useBundleReference = true;

private:
    Engine::Handle<Engine::AssetBundleManifest> manifest_;
    std::unordered_map<std::string, int> referencedCounts_;
};

}  // namespace Framework
