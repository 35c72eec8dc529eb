/*
 * Builds a project's package as one zip in memory, out of resources, script bundles, asset
 * bundles, a main manifest and loose files. The content check comes before any entry is added,
 * because the references it finds decide how the asset bundles depend on each other. Bundles enter
 * the package and the manifest together, so the manifest can be packed only after the last of
 * them.
 */
#include "app/pack/packer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/pack/asset_bundles.h"
#include "app/pack/script_bundles.h"
#include "content/versions/base_version_data.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/asset_names.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/json/json.h"

namespace Nimcorax {

using namespace Engine;

namespace {

constexpr std::string_view kAssetFolder = "assets/";
constexpr std::string_view kBundleFolder = "assets/Android/";
constexpr std::string_view kVersionResource = "resources/version";

constexpr std::string_view kDefaultVersion = R"({"version": "1.0.0"})";
constexpr std::string_view kDefaultScriptManager =
    R"({"name": "LuaManager", "components": [{"type": "Velk.LuaManager"}]})";
constexpr std::string_view kDefaultStartupScene = R"({"children": [{
  "name": "Root",
  "components": [{"type": "Velk.DontDestroyOnLoad"}],
  "children": [{"name": "Startup", "components": [{"type": "Velk.Startup"}]}]
}]})";

void CheckVersion(const AssetCollection::File& file) {
    std::string_view field;
    try {
        const nlohmann::json record = ParseJson(Files::Read(file.location));
        field = "version: ";
        if (!record.contains("version") || !record["version"].is_string())
            throw Error("expected a text such as \"1.0.0\"");
        // The object is thrown away at once; the call is made only for the error that SetVersion
        // raises on a text it does not accept.
        Framework::HotUpdate::BaseVersionData().SetVersion(record["version"].get<std::string>());
    } catch (const Error& error) {
        throw Error("{}: {}{}", file.location, field, error.what());
    }
}

void AddResources(FileSet& package, const std::vector<AssetCollection::File>& files) {
    // The project's own files go in first, so that the defaults below only fill gaps.
    for (const auto& [name, location] : files) package.Add(name, Files::Read(location), location);

    // The name is compared without its ending, so a version file with another ending also keeps
    // the default manifest out. Only the first match is checked.
    const auto version = std::ranges::find(files, kVersionResource,
                                           [](const auto& file) { return AssetNames::WithoutEnding(file.name); });
    if (version != files.end()) {
        CheckVersion(*version);
    } else {
        package.AddDefault(fmt::format("{}.manifest", kVersionResource), kDefaultVersion);
    }
    package.AddDefault("resources/startup.scene", kDefaultStartupScene);
    package.AddDefault("resources/prefabs/luamanager.prefab", kDefaultScriptManager);
}

void AddBundles(FileSet& package, const BundlePlan& plan, AssetBundleManifest::Entries& manifest) {
    for (const auto& [name, bundle] : plan) {
        std::string bytes = bundle.assets.ToZip(true);
        // The hash covers the zipped bytes and must be taken before they are moved into the
        // package below.
        AssetBundleManifest::Entry& entry =
            manifest[name] = {.hash = Hash128::Of(bytes), .isVariant = bundle.isVariant};
        // The manifest gets only the bundle names; the file beside each one serves error messages.
        for (const auto& [dependency, file] : bundle.dependencies) entry.dependencies.push_back(dependency);
        package.Add(std::string(kBundleFolder) + name, std::move(bytes), bundle.origin);
    }
}

void AddManifest(FileSet& package, const AssetBundleManifest::Entries& manifest) {
    FileSet bundle;
    // The set is new and empty, so AddDefault is certain to add the entry.
    bundle.AddDefault(std::string(AssetNames::kManifestAsset), AssetBundleManifest::ToJson(manifest));
    package.Add(fmt::format("{}{}", kBundleFolder, AssetNames::kManifestBundle), bundle.ToZip(true),
                "the main manifest");
}

void AddLooseFiles(FileSet& package, const std::string& folder) {
    // A loose file under "Android" lands in the folder of the bundles, and one that has the name
    // of a bundle makes Add raise.
    for (const std::string& path : Files::ListTree(folder)) {
        const std::string location = Paths::Join(folder, path);
        package.Add(std::string(kAssetFolder) + path, Files::Read(location), location);
    }
}

}  // namespace

std::string PackProject(const std::string& projectFolder, std::span<const EmbeddedFile> bindingScripts) {
    if (!Files::IsFolder(projectFolder)) throw Error("{}: there is no such project folder", projectFolder);
    // Planned first, so that a missing entry script or one that does not compile is reported
    // before the content check starts a client.
    const BundlePlan scripts = PlanScriptBundles(projectFolder, bindingScripts);

    const std::string assetFolder = Paths::Join(projectFolder, "GameAssets");
    const auto gameAssets = AssetCollection::FolderSource(AssetNames::kBundleRoot, assetFolder);
    const auto resources =
        AssetCollection::FolderSource(AssetNames::kResourcesRoot, Paths::Join(projectFolder, "Resources"));
    // The check takes its sources by value, so both file lists are still whole for the steps
    // below.
    const References references = CheckContent(gameAssets, resources);

    FileSet package;
    AssetBundleManifest::Entries manifest;
    AddResources(package, resources.files);
    AddBundles(package, scripts, manifest);
    AddBundles(package, PlanAssetBundles(assetFolder, gameAssets.files, references), manifest);
    AddManifest(package, manifest);
    AddLooseFiles(package, Paths::Join(projectFolder, "StreamingAssets"));
    // The bundles are compressed already, as videos and sound banks are.
    return package.ToZip(false);
}

}  // namespace Nimcorax
