#pragma once

namespace Engine {

class AssetInput;
class SceneObject;

/// Builds a template from a glTF file: an object for each node of its scene, under one root. Its meshes, materials,
/// textures and clips become parts of the file.
SceneObject& ReadGltfTemplate(AssetInput& file);

}  // namespace Engine
