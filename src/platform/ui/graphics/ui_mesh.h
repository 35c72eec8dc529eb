#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/render/batch_source.h"

namespace Engine {

/// The triangles of a graphic, in its rectangle's local coordinates. Every index names a vertex.
class UiMesh {
public:
    void Clear();
    void ReserveVertices(std::size_t count) { vertices_.reserve(count); }
    void AddVertex(const BatchVertex& vertex) { vertices_.push_back(vertex); }
    /// Raises an error unless the three vertices have been added.
    void AddTriangle(std::size_t first, std::size_t second, std::size_t third);
    /// Split into the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(std::span<const BatchVertex, 4> corners);
    /// A quad that runs lower left, upper left, upper right, lower right.
    void AddRect(const Rect& area, const Rect& uv, Color32 color);

    std::span<BatchVertex> Vertices() { return vertices_; }
    std::span<const BatchVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

    /// Replaces the contents of `stream` with three vertices for each triangle.
    void GetTriangleStream(std::vector<BatchVertex>& stream) const;
    /// Replaces the mesh. Vertices left over after the last whole triangle are dropped.
    void SetTriangleStream(std::span<const BatchVertex> stream);

private:
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine
