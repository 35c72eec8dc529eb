/*
 * Keeps a mesh's geometry in memory and uploads it when OnGpu is first called after a change.
 * SetData marks the upload as due, and an unreadable mesh gives up its arrays only once that
 * upload is done. Counts, sub-mesh ends and bounds are kept apart from the arrays, so they outlast
 * them.
 */
#include "platform/render/mesh.h"

#include "platform/render/gl/gpu.h"

namespace Engine {

namespace {

using Type = Gpu::VertexStream::Type;

/// Lays the channels out one after another.
struct VertexPacker {
    template <class T>
    void Add(const std::vector<T>& channel, std::initializer_list<Gpu::VertexStream> fields) {
        if (channel.empty()) return;
        for (Gpu::VertexStream field : fields) {
            // The offset given is that within one element; the bytes packed so far are added.
            // After 4 positions of 12 bytes, normals start at 48. This must come before the
            // channel's own bytes are inserted.
            field.offset += bytes.size();
            field.stride = sizeof(T);
            streams.push_back(field);
        }
        const auto added = std::as_bytes(std::span(channel));
        bytes.insert(bytes.end(), added.begin(), added.end());
    }

    std::vector<std::byte> bytes;
    std::vector<Gpu::VertexStream> streams;
};

}  // namespace

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

// Defined here, where Gpu::Geometry is included, because the unique_ptr cannot delete a type that
// is only declared.
Mesh::~Mesh() = default;

const MeshData& Mesh::Data() const {
    if (!readable_) throw Error("the mesh \"{}\" is not readable", Name());
    return data_;
}

void Mesh::SetData(MeshData data) {
    // Must stay first: if it raises, the mesh still has its old data.
    data.Validate();
    data_ = std::move(data);
    bounds = data_.ComputeBounds();
    vertexCount_ = static_cast<int>(data_.positions.size());
    subMeshEnds_.clear();
    // Running totals: sub-meshes of 6 and 3 indices give ends 6 and 9, from which IndexRange(1)
    // returns {6, 3}.
    for (std::size_t end = 0; const auto& indices : data_.subMeshes) subMeshEnds_.push_back(end += indices.size());
    readable_ = uploadDue_ = true;
}

void Mesh::MakeUnreadable() {
    readable_ = false;
    DropUnreadableData();
}

void Mesh::DropUnreadableData() {
    // Bind poses stay because BindPoses() serves them even for an unreadable mesh.
    if (!readable_ && !uploadDue_) data_ = MeshData{.bindPoses = std::move(data_.bindPoses)};
}

Mesh& Mesh::Copy() const {
    Mesh& copy = Create<Mesh>(Data());
    copy.SetName(Name());
    // The constructor has just computed bounds from the vertices, so bounds that were assigned by
    // hand must be copied afterwards.
    copy.bounds = bounds;
    copy.blendShapeCount = blendShapeCount;
    return copy;
}

std::pair<std::size_t, std::size_t> Mesh::IndexRange(int subMesh) const {
    const std::size_t first = subMesh == 0 ? 0 : subMeshEnds_[subMesh - 1];
    return {first, subMeshEnds_[subMesh] - first};
}

const Gpu::Geometry& Mesh::OnGpu() {
    if (uploadDue_) Upload();
    return *gpu_;
}

void Mesh::Upload() {
    using enum Gpu::Attribute;
    VertexPacker vertices;
    vertices.Add(data_.positions, {{Position, 3, Type::Float}});
    vertices.Add(data_.normals, {{Normal, 3, Type::Float}});
    vertices.Add(data_.colors, {{Color, 4, Type::UnitByte}});
    vertices.Add(data_.uv, {{Uv, 2, Type::Float}});
    vertices.Add(data_.uv2, {{Uv2, 2, Type::Float}});
    // One channel feeds two attributes, so the weights start partway into each BoneWeight.
    vertices.Add(data_.boneWeights,
                 {{BoneIndices, 4, Type::Int}, {BoneWeights, 4, Type::Float, offsetof(BoneWeight, weights)}});
    std::vector<std::uint32_t> indices;
    // Joined in sub-mesh order, which the ranges from IndexRange rely on.
    for (const auto& subMesh : data_.subMeshes) indices.insert(indices.end(), subMesh.begin(), subMesh.end());

    if (!gpu_) gpu_ = std::make_unique<Gpu::Geometry>();
    gpu_->Upload(vertices.bytes, vertices.streams, indices);
    // Cleared before the call below, which keeps the data while an upload is due.
    uploadDue_ = false;
    DropUnreadableData();
}

}  // namespace Engine
