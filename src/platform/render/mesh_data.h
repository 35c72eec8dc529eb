#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/shapes.h"

namespace Engine {

/// The bones that move one vertex. An index without a bone follows the renderer's own transform.
struct BoneWeight {
    std::array<std::int32_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// The geometry of a mesh. Each channel is empty or has one entry for each position.
struct MeshData {
    std::vector<Vector3> positions, normals;
    std::vector<Color32> colors;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;  ///< Also the lightmap's coordinates.
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindPoses;                   ///< For each bone: from the mesh into that bone's space.
    std::vector<std::vector<std::uint32_t>> subMeshes;  ///< Three indices for each triangle; fronts wind clockwise.

    /// Raises for a channel of the wrong length or an index that names no vertex.
    void Validate() const;
    Bounds ComputeBounds() const;
    /// Smooth normals, from the triangles around each vertex.
    void ComputeNormals();
    void FlipWinding();
    /// Appends the vertices of `other`, filling in the channels that only one of the two has.
    void AppendVertices(const MeshData& other);
};

struct CombineEntry {
    const MeshData* mesh;
    int subMesh = 0;
    Matrix4x4 transform;
    Rect uvRect{0, 0, 1, 1};  ///< Where the entry's first texture coordinates go, as in an atlas.
};

/// One mesh from one sub-mesh of each entry: with a single sub-mesh, or one for each entry. Each entry's bind poses are
/// appended and its bone indices offset. Raises for a sub-mesh that does not exist.
MeshData CombineMeshes(std::span<const CombineEntry> entries, bool mergeSubMeshes);

/// The box around `bounds` after an affine transform.
Bounds Transformed(const Bounds& bounds, const Matrix4x4& transform);

}  // namespace Engine
