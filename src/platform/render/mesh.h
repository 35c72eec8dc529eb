#pragma once

#include "platform/object/object.h"
#include "platform/render/mesh_data.h"

namespace Engine {

namespace Gpu {
class Geometry;
}

/// Triangles in sub-meshes, each drawn with one material. It needs no GPU until it is drawn.
class Mesh : public Object {
public:
    /// Raises, as SetData does, for data that is not valid.
    explicit Mesh(MeshData data = {});
    ~Mesh() override;

    /// Raises once the mesh is unreadable.
    const MeshData& Data() const;
    /// Replaces the geometry and recomputes the bounds. Raises, changing nothing, for data that is not valid.
    void SetData(MeshData data);

    bool IsReadable() const { return readable_; }
    /// Frees the geometry in memory as soon as the GPU has it.
    void MakeUnreadable();

    int VertexCount() const { return vertexCount_; }
    int SubMeshCount() const { return static_cast<int>(subMeshEnds_.size()); }
    const std::vector<Matrix4x4>& BindPoses() const { return data_.bindPoses; }

    Mesh& Copy() const;
    Object& Clone() override { return Copy(); }

    const Gpu::Geometry& OnGpu();
    /// The first index and the index count of a sub-mesh that exists.
    std::pair<std::size_t, std::size_t> IndexRange(int subMesh) const;

    Bounds bounds;
    int blendShapeCount = 0;  ///< How many the source file has. They are counted, not drawn.

private:
    void Upload();
    void DropUnreadableData();

    MeshData data_;
    int vertexCount_ = 0;
    std::vector<std::size_t> subMeshEnds_;
    bool readable_ = true;
    bool uploadDue_ = true;
    std::unique_ptr<Gpu::Geometry> gpu_;
};

}  // namespace Engine
