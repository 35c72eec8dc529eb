/*
 * Decodes a project's assets inside a client runtime that lasts only for the call, so that a file
 * that does not load stops the packing. References between game assets arrive through a callback,
 * which is set on the source before the source moves into its collection.
 */
#include "app/pack/content_check.h"

#include <nlohmann/json.hpp>

#include "app/bindings.h"
#include "app/startup/project_layers.h"
#include "platform/assets/asset_decoders.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "platform/text/strings.h"

namespace Nimcorax {

using namespace Engine;

namespace {

void LoadLinkedFiles(AssetCollection& assets) {
    for (const AssetCollection::File& file : assets.Files()) {
        // The first decoder for the name decides. A plain file is not decoded, so its content is
        // not checked here.
        if (AssetDecoders::Get().For(file.name).front()->kind != AssetDecoder::Kind::Plain)
            assets.Decode(file.name, nullptr);
    }
}

/// A scene is known by its file's name; a `name` of its own that differs is not used, which its writer may not expect.
void WarnOfSceneNames(const AssetCollection::Source& source) {
    for (const AssetCollection::File& file : source.files) {
        if (!file.name.ends_with(".scene")) continue;
        // The false makes malformed text a discarded value instead of an exception, and the test
        // below skips it without a warning.
        const nlohmann::json scene = nlohmann::json::parse(
            source.read ? source.read(file.location) : Files::Read(file.location), nullptr, false);
        if (!scene.is_object() || !scene.contains("name") || !scene["name"].is_string()) continue;
        const std::string given = scene["name"].get<std::string>();
        // Without a slash, npos + 1 wraps to 0 and the whole location is kept. "maps/Town.scene"
        // gives "Town.scene", and then the scene name "Town".
        const std::string fileName = file.location.substr(file.location.find_last_of('/') + 1);
        const std::string sceneName = fileName.substr(0, fileName.size() - std::string_view(".scene").size());
        if (Strings::ToLower(given) == Strings::ToLower(sceneName)) continue;
        Debug::LogWarning(fmt::format("{}: name: the scene is called '{}' after its file; its name '{}' is not used",
                                      file.location, sceneName, given));
    }
}

}  // namespace

References CheckContent(AssetCollection::Source gameAssets, AssetCollection::Source resources) {
    References references;
    if (gameAssets.files.empty() && resources.files.empty()) return references;
    gameAssets.onReference = [&](const std::string& from, const std::string& to) { references.emplace(from, to); };

    // Declared before the collections, so it is destroyed after them.
    const Runtime client({}, Bindings::App);
    // The warnings need the file lists, which the moves below take away.
    WarnOfSceneNames(gameAssets);
    WarnOfSceneNames(resources);
    AssetCollection builtIn(std::move(resources)), bundled(std::move(gameAssets));
    DefineProjectLayers(builtIn);
    LoadLinkedFiles(builtIn);
    LoadLinkedFiles(bundled);
    return references;
}

}  // namespace Nimcorax
