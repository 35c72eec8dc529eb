#pragma once

#include <string_view>

/// The fixed names of a package, and the pieces of an asset's path.
namespace Engine::AssetNames {

/// What the name of every asset in a bundle starts with.
constexpr std::string_view kBundleRoot = "assets/gameassets/";
/// The package's folder of built-in resources.
constexpr std::string_view kResourcesRoot = "resources/";
constexpr std::string_view kBundleEnding = ".data";
constexpr std::string_view kSceneEnding = ".scene";
constexpr std::string_view kManifestBundle = "main_manifest.data";
constexpr std::string_view kManifestAsset = "assetbundlemanifest";

constexpr std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

constexpr std::string_view WithoutEnding(std::string_view path) {
    const size_t dot = path.find_last_of("./");
    return dot != path.npos && path[dot] == '.' ? path.substr(0, dot) : path;
}

constexpr std::string_view Stem(std::string_view path) {
    return WithoutEnding(FileName(path));
}

}  // namespace Engine::AssetNames
