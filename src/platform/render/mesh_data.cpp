/*
 * Checks, measures and combines vertex and index arrays on the CPU. Optional channels are either
 * empty or as long as the positions, and appending pads them to keep that so. CombineMeshes takes
 * its entries in order: each adds its vertices, which are then moved and have their bones and uv
 * remapped, before its indices are added with an offset.
 */
#include "platform/render/mesh_data.h"

#include <algorithm>

#include "platform/diagnostics/error.h"

namespace Engine {

namespace {

template <class T>
void AppendChannel(std::vector<T>& channel, std::size_t before, const std::vector<T>& added, std::size_t after,
                   T absent = {}) {
    // A channel that neither side has stays empty rather than being filled with defaults.
    if (channel.empty() && added.empty()) return;
    // Pads the vertices already there if they lacked the channel. Adding 3 coloured vertices to 4
    // plain ones gives 4 white colours, then the 3; the last resize covers the opposite case.
    channel.resize(before, absent);
    channel.insert(channel.end(), added.begin(), added.end());
    channel.resize(after, absent);
}

void MoveVertices(MeshData& mesh, std::size_t first, const Matrix4x4& transform) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. Doubling x turns the
    // edge (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0), whose dot product
    // is still 0.
    const Matrix4x4 normalTransform = Transposed(Inverse(transform));
    for (std::size_t i = first; i < mesh.positions.size(); ++i) {
        mesh.positions[i] = transform.MultiplyPoint(mesh.positions[i]);
        if (!mesh.normals.empty()) mesh.normals[i] = Normalized(normalTransform.MultiplyVector(mesh.normals[i]));
    }
}

void AppendBones(MeshData& combined, std::size_t firstVertex, const CombineEntry& entry) {
    const auto firstBone = static_cast<std::int32_t>(combined.bindPoses.size());
    const std::vector<Matrix4x4>& poses = entry.mesh->bindPoses;
    if (poses.empty() && entry.mesh->boneWeights.empty()) return;
    const Matrix4x4 undoTransform = Inverse(entry.transform);
    // The vertices have already been moved by the entry's transform, so each pose first undoes it
    // and the skinned result stays as it was in the source.
    for (const Matrix4x4& pose : poses) combined.bindPoses.push_back(pose * undoTransform);
    for (std::size_t i = firstVertex; i < combined.boneWeights.size(); ++i) {
        // An index that had no bone must not come to name the bone of another entry.
        for (std::int32_t& bone : combined.boneWeights[i].bones) {
            // With 3 bones already combined and 2 in this entry, bone 1 becomes 4, while bone 2
            // becomes -1.
            bone = bone >= 0 && bone < std::ssize(poses) ? bone + firstBone : -1;
        }
    }
}

void AppendEntry(MeshData& combined, const CombineEntry& entry) {
    const MeshData& source = *entry.mesh;
    if (entry.subMesh < 0 || entry.subMesh >= std::ssize(source.subMeshes)) {
        throw Error("a mesh to be combined has no sub-mesh {}", entry.subMesh);
    }
    const auto first = static_cast<std::uint32_t>(combined.positions.size());
    // All the source's vertices are added, though only one sub-mesh's indices follow, so two
    // entries from one mesh store its vertices twice.
    combined.AppendVertices(source);
    if (entry.transform != Matrix4x4{}) MoveVertices(combined, first, entry.transform);
    AppendBones(combined, first, entry);
    for (std::size_t i = first; i < combined.uv.size(); ++i) {
        // Squeezes the uv into the entry's rectangle, as for an atlas: (0.5, 0.5) in a rectangle
        // at (0.5, 0) of size (0.5, 1) becomes (0.75, 0.5).
        combined.uv[i] = entry.uvRect.Min() + Scale(combined.uv[i], entry.uvRect.Size());
    }

    std::vector<std::uint32_t>& indices = combined.subMeshes.back();
    const std::size_t firstIndex = indices.size();
    for (const std::uint32_t index : source.subMeshes[entry.subMesh]) indices.push_back(first + index);
    // A mirroring transform turns triangles inside out. Reversing the entry's whole run restores
    // them: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, so each triangle is wound the other way and only
    // their order changes.
    if (Determinant(entry.transform) < 0) std::reverse(indices.begin() + firstIndex, indices.end());
}

}  // namespace

void MeshData::Validate() const {
    const std::pair<const char*, std::size_t> channels[] = {{"normals", normals.size()},
                                                            {"colors", colors.size()},
                                                            {"uv", uv.size()},
                                                            {"uv2", uv2.size()},
                                                            {"bone weights", boneWeights.size()}};
    for (const auto& [name, size] : channels) {
        // An empty channel is allowed and means the mesh does not have it.
        if (size != 0 && size != positions.size()) {
            throw Error("the mesh has {} vertices but {} {}", positions.size(), size, name);
        }
    }
    for (const auto& indices : subMeshes) {
        if (indices.size() % 3 != 0) throw Error("{} indices do not make whole triangles", indices.size());
        for (const std::uint32_t index : indices) {
            if (index >= positions.size()) throw Error("the mesh has no vertex {}", index);
        }
    }
}

Bounds MeshData::ComputeBounds() const {
    if (positions.empty()) return {};
    Vector3 min = positions.front(), max = min;
    for (const Vector3& p : positions) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return Bounds::FromCorners(min, max);
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), {});
    for (const auto& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 corner = positions[indices[i]];
            // The edges are normalized first, so a triangle counts by the sine of its angle at the
            // first corner and not by its area: 1 for a right angle, 0.5 for 30 degrees. Vertices
            // shared by triangles get a blend of their facings.
            const Vector3 facing =
                Cross(Normalized(positions[indices[i + 1]] - corner), Normalized(positions[indices[i + 2]] - corner));
            for (std::size_t j = i; j < i + 3; ++j) normals[indices[j]] += facing;
        }
    }
    for (Vector3& normal : normals) normal = Normalized(normal);
}

void MeshData::FlipWinding() {
    for (auto& indices : subMeshes) {
        // Swapping two corners turns 0 1 2 into 0 2 1. Normals are left as they are.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
}

void MeshData::AppendVertices(const MeshData& other) {
    // Both counts are taken before the positions grow, as every channel is padded against them.
    const std::size_t before = positions.size();
    const std::size_t after = before + other.positions.size();
    AppendChannel(positions, before, other.positions, after);
    AppendChannel(normals, before, other.normals, after, -Vector3::forward);
    AppendChannel(colors, before, other.colors, after, {255, 255, 255, 255});
    AppendChannel(uv, before, other.uv, after);
    AppendChannel(uv2, before, other.uv2, after);
    AppendChannel(boneWeights, before, other.boneWeights, after);
}

MeshData CombineMeshes(std::span<const CombineEntry> entries, bool mergeSubMeshes) {
    MeshData combined;
    for (const CombineEntry& entry : entries) {
        // Merging opens one sub-mesh for the first entry and reuses it; otherwise each entry gets
        // its own. AppendEntry writes to the last one, so it must exist by then.
        if (!mergeSubMeshes || combined.subMeshes.empty()) combined.subMeshes.emplace_back();
        AppendEntry(combined, entry);
    }
    return combined;
}

Bounds Transformed(const Bounds& bounds, const Matrix4x4& transform) {
    Bounds result{transform.MultiplyPoint(bounds.center), {}};
    for (int row = 0; row < 3; ++row) {
        // Absolute values add up each axis's reach, so the new box encloses the turned one. A cube
        // of size 2 turned 45 degrees about z becomes about 2.83 wide in x and y and stays 2 in z.
        for (int axis = 0; axis < 3; ++axis) result.size[row] += std::abs(transform(row, axis) * bounds.size[axis]);
    }
    return result;
}

}  // namespace Engine
