/*
 * Flattens all submeshes of a mesh into one list of scaled triangle corners.
 */
#include "platform/physics/mesh_collider.h"

#include <algorithm>

#include "platform/physics/collider_shape.h"
#include "platform/render/mesh.h"

namespace Engine {

Mesh* MeshCollider::GetMesh() const {
    return mesh_.Get();
}

void MeshCollider::SetMesh(Handle<Mesh> mesh) {
    if (mesh && !mesh->IsReadable()) throw Error("the mesh '{}' is not readable", mesh->Name());
    mesh_ = std::move(mesh);
    // Does not compare with the old mesh as Change would, so setting the same one again still
    // takes effect.
    Invalidate();
}

ColliderShape MeshCollider::ShapeAt(Vector3 scale) const {
    ColliderShape shape{.kind = ColliderShape::Kind::Triangles};
    // Without corners the shape fails IsUsable.
    if (!mesh_ || !mesh_->IsReadable()) return shape;
    const MeshData& data = mesh_->Data();
    for (const auto& indices : data.subMeshes) {
        // Leaves out an incomplete last triangle: 8 indices give 6 corners.
        for (size_t i = 0; i < indices.size() / 3 * 3; ++i)
            shape.corners.push_back(Scale(data.positions[indices[i]], scale));
    }
    // A mirror image winds the other way round, which would turn the fronts inwards.
    if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(shape.corners);
    return shape;
}

}  // namespace Engine
