#pragma once

#include <span>

namespace Engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Framework {

/// The plain combiner, for native code: no cache, and the result is drawn by the skeleton's own object.
class SkinnedMeshCombiner {
public:
    /// The side from which the atlas grows.
    static constexpr int MAX_COMBINED_TEXTURE = 512;

    /// Replaces the skeleton's own skinned renderer by one that draws all of `meshes`: with one new material and an
    /// atlas, or with each sub-mesh's own material. The sources stay as they are. Does nothing if the skeleton has no
    /// such renderer or a mesh is unreadable.
    static void CombineObject(Engine::SceneObject& skeleton, std::span<Engine::SkinnedMeshRenderer* const> meshes,
                              bool mergeMeterials);
};

}  // namespace Framework
