// The main manifest of bundles, as the client reads it out of main_manifest.data: the list of bundles, their hashes
// and their dependencies, which the bundle manager then follows.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_bundle_manifest.h"
#include "platform/diagnostics/error.h"
#include "platform/json/json.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    try {
        auto& manifest = Engine::Create<Engine::AssetBundleManifest>(
            Engine::AssetBundleManifest::ReadEntries(Engine::ParseJson(Fuzzing::AsString(data, size))));
        for (const std::string& bundle : manifest.GetAllAssetBundlesWithVariant()) {
            manifest.GetAllDependencies(bundle);
            manifest.GetAssetBundleHash(bundle).ToString();
        }
        Engine::DestroyImmediate(&manifest);
    } catch (const Engine::Error&) {
    }
    Fuzzing::SweepObjects();
    return 0;
}
