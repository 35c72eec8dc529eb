// A bundle as the bundle loader opens it: its index is checked whole, and then every asset is decoded (templates,
// scenes, pictures, materials, manifests and the rest), as a game that loads all of them would.
#include "platform/assets/asset_bundle.h"

#include <cstdint>

#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    if (Engine::AssetBundle* bundle = Engine::AssetBundle::LoadFromMemory(Fuzzing::AsString(data, size), "fuzzed")) {
        bundle->AllAssetNames();
        bundle->LoadAllAssets();
        bundle->Unload(true);
    }
    Fuzzing::SweepObjects();
    return 0;
}
