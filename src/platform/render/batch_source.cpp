/*
 * Collects run-time triangles for the GPU and keeps the list of sources to be drawn. BatchBuffer
 * gathers vertices and indices on the CPU, and a flag set by Clear and Append tells OnGpu when to
 * upload them. BatchSource enters itself in the RenderLists as a plain pointer, so its destructor
 * has to take it out again.
 */
#include "platform/render/batch_source.h"

#include <algorithm>
#include <utility>

#include "platform/diagnostics/error.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/render_lists.h"
#include "platform/runtime/local.h"

namespace Engine {

// These four are defined here because the header only declares Gpu::Geometry, and a unique_ptr
// needs the full type to destroy it.
BatchBuffer::BatchBuffer() = default;
BatchBuffer::~BatchBuffer() = default;
BatchBuffer::BatchBuffer(BatchBuffer&&) noexcept = default;
BatchBuffer& BatchBuffer::operator=(BatchBuffer&&) noexcept = default;

void BatchBuffer::Clear() {
    vertices_.clear();
    indices_.clear();
    changed_ = true;
}

void BatchBuffer::Append(std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices) {
    // All indices are checked before anything is added, so a bad one leaves the buffer as it was.
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size()) throw Error("a batch of {} vertices has no vertex {}", vertices.size(), index);
    }
    // Indices are shifted past the vertices already held: with 4 in the buffer, a new index of 2
    // is stored as 6.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
    changed_ = true;
}

void BatchBuffer::AppendQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    // Two triangles that share the edge from `a` to `c`, both wound in the order of the corners.
    constexpr std::uint32_t kTriangles[] = {0, 1, 2, 2, 3, 0};
    Append(std::array{a, b, c, d}, kTriangles);
}

const Gpu::Geometry& BatchBuffer::OnGpu() {
    using enum Gpu::Attribute;
    using enum Gpu::VertexStream::Type;
    constexpr Gpu::VertexStream kLayout[] = {{Position, 3, Float, offsetof(BatchVertex, position), sizeof(BatchVertex)},
                                             {Color, 4, UnitByte, offsetof(BatchVertex, color), sizeof(BatchVertex)},
                                             {Uv, 2, Float, offsetof(BatchVertex, uv0), sizeof(BatchVertex)},
                                             {Uv2, 2, Float, offsetof(BatchVertex, uv1), sizeof(BatchVertex)}};
    if (!geometry_) geometry_ = std::make_unique<Gpu::Geometry>();
    // Reads the flag and clears it in one step, so further calls without a change reuse the
    // uploaded geometry.
    if (std::exchange(changed_, false)) geometry_->Upload(std::as_bytes(std::span(vertices_)), kLayout, indices_);
    return *geometry_;
}

BatchSource::~BatchSource() {
    StopDrawing();
}

void BatchSource::StartDrawing() {
    auto& sources = Local<RenderLists>().batchSources;
    // The search keeps a repeated call from listing the source, and so drawing it, twice.
    if (std::ranges::find(sources, this) == sources.end()) sources.push_back(this);
}

void BatchSource::StopDrawing() {
    // Does nothing if there are no lists, and erasing a source that is not listed has no effect.
    if (RenderLists* lists = FindLocal<RenderLists>()) std::erase(lists->batchSources, this);
}

}  // namespace Engine
