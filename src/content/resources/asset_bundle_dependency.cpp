#include "content/resources/asset_bundle_dependency.h"

#include "content/paths/content_path.h"
#include "content/paths/file_utils.h"
#include "content/resources/dependency_cycle.h"
#include "content/resources/resource.h"
#include "core/logging/clogger.h"
#include "platform/text/strings.h"

namespace Framework {

namespace {

std::optional<std::string> CycleOf(const Engine::AssetBundleManifest& manifest) {
    DependencyGraph graph;
    for (const std::string& name : manifest.GetAllAssetBundles()) graph[name] = manifest.GetDirectDependencies(name);
    const std::vector<std::string> cycle = FindDependencyCycle(graph);
    if (cycle.empty()) return std::nullopt;
    return "bundles depend on each other in a cycle: " + Engine::Strings::Join(cycle, " needs ");
}

std::vector<std::string> WithoutExtensions(std::vector<std::string> names) {
    constexpr std::string_view kExtension = FileUtils::ASSET_BUNDLE_EXTENSION;
    for (std::string& name : names) {
        if (name.ends_with(kExtension)) name.resize(name.size() - kExtension.size());
    }
    return names;
}

}  // namespace

std::optional<std::string> FaultOfMainManifest(const Engine::AssetBundleManifest& manifest) {
    for (const std::string& name : manifest.GetAllAssetBundles()) {
        if (!IsContentPath(name)) return fmt::format("the bundle name \"{}\" is not allowed", name);
        for (const std::string& dependency : manifest.GetDirectDependencies(name)) {
            if (!IsContentPath(dependency))
                return fmt::format("the dependency \"{}\" of {} is not allowed", dependency, name);
        }
    }
    return CycleOf(manifest);
}

Engine::AssetBundleManifest& AssetBundleDependency::RequireManifest() const {
    if (!manifest_) throw Engine::Error("the main manifest has not been loaded");
    return *manifest_;
}

std::optional<std::string> AssetBundleDependency::InitMainManifest(Resource& res, bool initBundleReferencedCount) {
    if (!res.IsSuccess()) return std::nullopt;
    auto* manifest = Engine::Cast<Engine::AssetBundleManifest>(res.GetMainAsset());
    std::optional<std::string> fault =
        manifest ? FaultOfMainManifest(*manifest) : fmt::format("the bundle {} holds no manifest", res.ResPath);
    if (fault) {
        CLogger::LogError(fmt::format("The main manifest {} is refused: {}", res.ResPath, *fault));
        return fault;
    }
    manifest_ = manifest;
    res.Retain();
    useBundleReference = initBundleReferencedCount;
    if (initBundleReferencedCount) InitBundleReferencedCount();
    return std::nullopt;
}

bool AssetBundleDependency::Lists(std::string_view assetBundleName) const {
    return manifest_ && manifest_->Lists(FileUtils::BundleFileName(assetBundleName));
}

void AssetBundleDependency::InitBundleReferencedCount() {
    if (!manifest_) return;
    referencedCounts_.clear();
    for (const std::string& bundle : manifest_->GetAllAssetBundles()) {
        for (const std::string& dependency : manifest_->GetDirectDependencies(bundle)) ++referencedCounts_[dependency];
    }
}

int AssetBundleDependency::GetReferencedCount(std::string_view assetBundlePath) const {
    const auto found = referencedCounts_.find(FileUtils::BundleFileName(assetBundlePath));
    return manifest_ && found != referencedCounts_.end() ? found->second : 0;
}

std::string AssetBundleDependency::GetAssetBundleNameByAssetPath(std::string_view assetPath) const {
    return FileUtils::BundleFileName(assetPath);
}

std::string AssetBundleDependency::GetAssetBundleHash(std::string_view assetBundleName) const {
    return RequireManifest().GetAssetBundleHash(assetBundleName).ToString();
}

std::pair<bool, Engine::Hash128> AssetBundleDependency::GetAssetBundleHash128(std::string_view assetBundleName) const {
    if (!manifest_) return {false, {}};
    return {true, manifest_->GetAssetBundleHash(assetBundleName)};
}

std::optional<std::vector<std::string>> AssetBundleDependency::GetDirectDependencies(
    std::string_view assetBundleName) const {
    if (!manifest_) return std::nullopt;
    return WithoutExtensions(manifest_->GetDirectDependencies(FileUtils::BundleFileName(assetBundleName)));
}

std::optional<std::vector<std::string>> AssetBundleDependency::GetAllDependencies(
    std::string_view assetBundleName) const {
    if (!manifest_) return std::nullopt;
    return WithoutExtensions(manifest_->GetAllDependencies(FileUtils::BundleFileName(assetBundleName)));
}

std::optional<std::string> AssetBundleDependency::FirstUnlistedDependency(std::string_view assetBundleName) const {
    for (const std::string& dependency : GetAllDependencies(assetBundleName).value_or(std::vector<std::string>())) {
        if (!Lists(dependency)) return dependency;
    }
    return std::nullopt;
}

}  // namespace Framework
