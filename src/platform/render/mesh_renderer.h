#pragma once

#include <optional>

#include "platform/math/matrix.h"
#include "platform/render/renderer.h"

namespace Engine {

class Mesh;

namespace Gpu {
class Texture;
}

/// Holds the mesh that the MeshRenderer of its object draws.
class MeshFilter : public Component {
public:
    Mesh* SharedMesh() const;
    void SetSharedMesh(Mesh* mesh);
    /// This filter's own mesh: a copy from the first call on. Null when there is no mesh.
    Mesh* OwnMesh();
    void SetOwnMesh(Mesh* mesh);

private:
    Handle<Mesh> mesh_;
    bool own_ = false;
};

/// Draws each sub-mesh of its object's MeshFilter with the material of the same number.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(Painter& painter, int slot, const Material* material) override;

private:
    Mesh* FindMesh() const;
};

/// Draws a mesh whose vertices follow bones. A bone that is missing follows the renderer's own transform.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    /// The override, or else the mesh's bounds.
    Bounds LocalBounds() const;
    /// Without an override, a box that holds the mesh in its present pose.
    Bounds WorldBounds() const override;
    void Draw(Painter& painter, int slot, const Material* material) override;

    Handle<Mesh> sharedMesh;
    std::vector<Handle<Transform>> bones;  ///< One for each bind pose of the mesh.
    std::optional<Bounds> localBoundsOverride;

private:
    /// From the mesh to the world, for each bone.
    const std::vector<Matrix4x4>& Pose() const;

    mutable std::vector<Matrix4x4> pose_;
    std::unique_ptr<Gpu::Texture> poseOnGpu_;
};

}  // namespace Engine
