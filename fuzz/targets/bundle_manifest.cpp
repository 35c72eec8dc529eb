// The main manifest of bundles, as the client reads it out of main_manifest.data: decoded as that asset is, then
// offered to the holder of the main manifest, which refuses names outside the bundles' root and bundles that need
// each other in a cycle, then asked for what the bundle manager follows: the list of bundles, their hashes and their
// dependencies.
#include <cstdint>
#include <memory>

#include "content/resources/asset_bundle_dependency.h"
#include "content/resources/resource.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/asset_names.h"
#include "platform/diagnostics/error.h"
#include "support/client_runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    try {
        auto& manifest = static_cast<Engine::AssetBundleManifest&>(Engine::AssetDecoders::Get().DecodeLoose(
            Engine::AssetNames::kManifestAsset, Fuzzing::AsString(data, size), "Engine.AssetBundleManifest"));
        const auto resource = std::make_shared<Framework::Resource>();
        resource->ResType = Framework::ResourceType::BYTES;
        resource->IsDone = true;
        resource->SetDirectAsset(&manifest);
        const auto holder = std::make_shared<Framework::AssetBundleDependency>();
        const bool accepted = !holder->InitMainManifest(*resource, true);
        if (accepted != (holder->MainManifest() == &manifest)) __builtin_trap();  // Taken exactly when accepted.
        for (const std::string& bundle : manifest.GetAllAssetBundlesWithVariant()) {
            manifest.GetAllDependencies(bundle);
            manifest.GetAssetBundleHash(bundle).ToString();
            if (!accepted) continue;
            holder->Lists(bundle);
            holder->GetReferencedCount(bundle);
            holder->GetAssetBundleHash128(bundle);
        }
        Engine::DestroyImmediate(&manifest);
    } catch (const Engine::Error&) {
    }
    Fuzzing::SweepObjects();
    return 0;
}
