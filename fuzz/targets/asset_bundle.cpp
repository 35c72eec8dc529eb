// A bundle as the bundle loader opens it: its index is checked whole, and then every asset is decoded, as a game that
// loads all of them would.
//
// An input whose first byte is odd is one asset instead, which the target packs into a sound bundle first, since the
// fuzzer cannot keep an archive's checksums right: the second byte picks the asset's kind (a template, scene, declared
// asset, picture, material, animation, controller, model, sprite, shader, texture, font or text) and the rest is the
// file. An even first byte is followed by the bundle's bytes as they stand.
#include "platform/assets/asset_bundle.h"

#include <cstdint>
#include <iterator>

#include "platform/archive/zip_writer.h"
#include "platform/assets/asset_names.h"
#include "support/client_runtime.h"

namespace {

constexpr const char* kAssetNames[] = {
    "hero.prefab", "town.scene", "data.asset",  "icon.png",   "skin.mat",    "walk.anim", "hero.controller",
    "knight.glb",  "model.gltf", "icon.sprite", "lit.shader", "sky.texture", "title.ttf", "note.txt",
};

std::string BundleOf(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || data[0] % 2 == 0) return Fuzzing::AsString(data + (size > 0), size - (size > 0));
    const std::string name = kAssetNames[data[1] % std::size(kAssetNames)];
    return Engine::WriteZip(
        {{std::string(Engine::AssetNames::kBundleRoot) + name, Fuzzing::AsString(data + 2, size - 2), false}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    if (Engine::AssetBundle* bundle = Engine::AssetBundle::LoadFromMemory(BundleOf(data, size), "fuzzed")) {
        bundle->AllAssetNames();
        bundle->LoadAllAssets();
        bundle->Unload(true);
    }
    Fuzzing::SweepObjects();
    return 0;
}
