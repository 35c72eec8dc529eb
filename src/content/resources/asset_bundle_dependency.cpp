#include "content/resources/asset_bundle_dependency.h"

#include "content/paths/file_utils.h"
#include "content/resources/resource.h"

namespace Framework {

namespace {

std::vector<std::string> WithoutExtensions(std::vector<std::string> names) {
    constexpr std::string_view kExtension = FileUtils::ASSET_BUNDLE_EXTENSION;
    for (std::string& name : names) {
        if (name.ends_with(kExtension)) name.resize(name.size() - kExtension.size());
    }
    return names;
}

}  // namespace

Engine::AssetBundleManifest& AssetBundleDependency::RequireManifest() const {
    if (!manifest_) throw Engine::Error("the main manifest has not been loaded");
    return *manifest_;
}

void AssetBundleDependency::InitMainManifest(Resource& res, bool initBundleReferencedCount) {
    if (!res.IsSuccess()) return;
    manifest_ = Engine::Cast<Engine::AssetBundleManifest>(res.GetMainAsset());
    if (manifest_) res.Retain();
    useBundleReference = initBundleReferencedCount;
    if (initBundleReferencedCount) InitBundleReferencedCount();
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

}  // namespace Framework
