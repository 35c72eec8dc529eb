#include "app/pack/content_check.h"

#include "app/bindings.h"
#include "app/startup/project_layers.h"
#include "platform/assets/asset_decoders.h"
#include "platform/runtime/runtime.h"

namespace Nimcorax {

using namespace Engine;

namespace {

void LoadLinkedFiles(AssetCollection& assets) {
    for (const AssetCollection::File& file : assets.Files()) {
        if (AssetDecoders::Get().For(file.name).front()->kind != AssetDecoder::Kind::Plain)
            assets.Decode(file.name, nullptr);
    }
}

}  // namespace

References CheckContent(AssetCollection::Source gameAssets, AssetCollection::Source resources) {
    References references;
    if (gameAssets.files.empty() && resources.files.empty()) return references;
    gameAssets.onReference = [&](const std::string& from, const std::string& to) { references.emplace(from, to); };

    const Runtime client({}, Bindings::App);
    AssetCollection builtIn(std::move(resources)), bundled(std::move(gameAssets));
    DefineProjectLayers(builtIn);
    LoadLinkedFiles(builtIn);
    LoadLinkedFiles(bundled);
    return references;
}

}  // namespace Nimcorax
