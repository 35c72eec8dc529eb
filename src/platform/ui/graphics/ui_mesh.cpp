/*
 * Stores a mesh as vertices and indices, and converts it to and from a plain stream of triangles
 * for code that edits whole triangles. Vertices must be added before the triangles that name them.
 */
#include "platform/ui/graphics/ui_mesh.h"

#include <array>
#include <numeric>

#include "platform/diagnostics/error.h"

namespace Engine {

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
}

void UiMesh::AddTriangle(std::size_t first, std::size_t second, std::size_t third) {
    // GetTriangleStream reads vertices without a check and relies on this one. It comes before any
    // index is stored, so an error leaves the mesh as it was.
    if (first >= vertices_.size() || second >= vertices_.size() || third >= vertices_.size()) {
        throw Error("the triangle ({}, {}, {}) is outside a mesh of {} vertices", first, second, third,
                    vertices_.size());
    }
    for (const std::size_t index : {first, second, third}) indices_.push_back(static_cast<std::uint32_t>(index));
}

void UiMesh::AddQuad(std::span<const BatchVertex, 4> corners) {
    // Taken before the corners are added, since the indices count from the start of the whole
    // mesh.
    const std::size_t first = vertices_.size();
    for (const BatchVertex& corner : corners) AddVertex(corner);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UiMesh::AddRect(const Rect& area, const Rect& uv, Color32 color) {
    const auto corner = [&](float right, float up) {
        return BatchVertex{{area.x + right * area.width, area.y + up * area.height, 0},
                           color,
                           {uv.x + right * uv.width, uv.y + up * uv.height}};
    };
    AddQuad(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void UiMesh::GetTriangleStream(std::vector<BatchVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (const std::uint32_t index : indices_) stream.push_back(vertices_[index]);
}

void UiMesh::SetTriangleStream(std::span<const BatchVertex> stream) {
    // A stream of 8 vertices keeps 6. It must not view this mesh's own vertices, which are
    // overwritten next.
    stream = stream.first(stream.size() / 3 * 3);
    vertices_.assign(stream.begin(), stream.end());
    indices_.resize(stream.size());
    std::iota(indices_.begin(), indices_.end(), 0u);
}

}  // namespace Engine
