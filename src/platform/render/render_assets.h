#pragma once

namespace Engine {

class AssetDecoders;

/// Adds the decoders of textures, sprites, shaders, materials and models, and the built-in assets (docs/rendering.md).
void AddRenderAssets(AssetDecoders& decoders);

}  // namespace Engine
