/*
 * Builds the files of a content version in memory, as zip archives held in strings. Add fills a
 * set keyed by file name, Files turns it into bytes with a manifest computed from them, and
 * Package puts both under the Android asset folder of an outer zip.
 */
#include "support/bundles.h"

#include "platform/archive/zip_writer.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/asset_names.h"

namespace Testing {

using namespace Engine;

namespace {

std::string ZipOf(const FileMap& files, std::string_view root) {
    std::vector<ZipInput> entries;
    for (const auto& [path, bytes] : files) entries.push_back({std::string(root) + path, bytes, false});
    return WriteZip(entries);
}

}  // namespace

std::string BundleOf(const FileMap& assets) {
    return ZipOf(assets, AssetNames::kBundleRoot);
}

BundleSet& BundleSet::Add(const std::string& name, const FileMap& assets,
                          const std::vector<std::string>& dependencies) {
    // Adding a name again replaces the earlier bundle together with its dependencies.
    Bundle& bundle = bundles_[name + ".data"] = {BundleOf(assets)};
    for (const std::string& dependency : dependencies) bundle.dependencies.push_back(dependency + ".data");
    return *this;
}

FileMap BundleSet::Files() const {
    FileMap files;
    AssetBundleManifest::Entries manifest;
    for (const auto& [name, bundle] : bundles_) {
        files[name] = bundle.bytes;
        const bool isVariant = name.ends_with(".hd.data") || name.ends_with(".sd.data");
        manifest[name] = {Hash128::Of(bundle.bytes), bundle.dependencies, isVariant};
    }
    files["main_manifest.data"] = ZipOf({{"assetbundlemanifest", AssetBundleManifest::ToJson(manifest)}}, "");
    return files;
}

std::string BundleSet::Package(FileMap entries) const {
    // emplace leaves an entry that is already there alone, which is how the caller's entries win
    // over the version file and the bundles.
    entries.emplace("resources/version.manifest", R"({"version": "1.0.0"})");
    for (const auto& [name, bytes] : Files()) entries.emplace("assets/Android/" + name, bytes);
    return ZipOf(entries, "");
}

}  // namespace Testing
