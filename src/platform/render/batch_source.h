#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/vector.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_state.h"

namespace Engine {

class Camera;
class Material;
class Painter;
class Texture;

namespace Gpu {
class Geometry;
}

struct BatchVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
};

/// Triangles that are made at run time. They reach the GPU when first drawn, and again only after a change.
class BatchBuffer {
public:
    BatchBuffer();
    ~BatchBuffer();
    BatchBuffer(BatchBuffer&&) noexcept;
    BatchBuffer& operator=(BatchBuffer&&) noexcept;

    /// Empties the buffer and keeps its memory.
    void Clear();
    /// `indices` count from the first of these vertices; throws if one is out of range.
    void Append(std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices);
    /// Corners in clockwise order.
    void AppendQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);

    std::size_t IndexCount() const { return indices_.size(); }
    std::span<const BatchVertex> Vertices() const { return vertices_; }

    const Gpu::Geometry& OnGpu();

private:
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<Gpu::Geometry> geometry_;
    bool changed_ = true;
};

/// One draw call: a range of a buffer's indices, and how to draw it.
struct Batch {
    std::size_t firstIndex = 0;
    std::size_t indexCount = SIZE_MAX;   ///< Cut to what the buffer holds.
    const Material* material = nullptr;  ///< Null: the shader "UI/Default" as it is.
    Texture* texture = nullptr;          ///< Takes the place of the material's "_MainTex".
    StencilState stencil;                ///< A batch that changes the stencil leaves out its transparent pixels.
    bool colorWrite = true;
    std::optional<PixelRect> clip;
};

/// Where and when a BatchSource is drawn. Within one space, lower sorting orders come first.
struct BatchPlacement {
    enum class Space {
        Overlay,  ///< Over the screen after all cameras, in pixels from its bottom left.
        Camera,   ///< In the world, by `camera` alone, over everything else that it draws (no depth test).
        World,    ///< In the world, by every camera that sees `layer`, sorted and depth-tested as transparent objects.
    };

    Space space = Space::Overlay;
    const Camera* camera = nullptr;
    int layer = 0;
    int sortingOrder = 0;
    Vector3 position;  ///< Among equal orders, the farther from the camera comes first.
};

/// Something that draws batches of its own, such as a canvas.
class BatchSource {
public:
    BatchSource() = default;
    BatchSource(const BatchSource&) = delete;
    virtual ~BatchSource();

    /// A source is drawn in every frame from StartDrawing until StopDrawing or its end. Both may be repeated.
    void StartDrawing();
    void StopDrawing();

    virtual BatchPlacement Placement() const = 0;
    /// Calls `painter.Draw(buffer, batch, localToWorld)` (painter.h) for each batch, from back to front. It runs no
    /// scripts, and leaves the stencil as it found it: zero.
    virtual void DrawBatches(Painter& painter) = 0;
};

}  // namespace Engine
