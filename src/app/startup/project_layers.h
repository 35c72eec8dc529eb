#pragma once

namespace Engine {
class AssetCollection;
}

namespace Nimcorax {

/// Defines the layers and tags of the built-in resource "TagsAndLayers.json", if the game has one:
/// `{"layers": {"Ground": 8}, "tags": ["Enemy"]}`. Raises, naming the field, when it is malformed.
void DefineProjectLayers(Engine::AssetCollection& resources);

}  // namespace Nimcorax
