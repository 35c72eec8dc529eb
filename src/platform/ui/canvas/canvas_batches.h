#pragma once

#include <vector>

#include "platform/object/handle.h"
#include "platform/render/batch_source.h"

namespace Engine {

class Canvas;
class Graphic;
class Transform;

/// The graphics of one canvas, merged into one buffer and a few draw calls.
///
/// Each frame lists what the canvas shows and compares that with the list before. No change of pose, order, activity
/// or alpha can therefore be missed, and nothing is rebuilt or uploaded while the list stays the same.
class CanvasBatches {
public:
    void Refresh(const Canvas& canvas);
    void Draw(Painter& painter, const Matrix4x4& canvasToWorld);
    int Count() const { return static_cast<int>(calls_.size()); }

private:
    /// What elements must share to be drawn in one call.
    struct Look {
        Material* material;
        Texture* texture;
        StencilState stencil;
        bool colorWrite;

        bool operator==(const Look&) const = default;

        struct Hash {
            std::size_t operator()(const Look& look) const;
        };
    };

    /// Its pointers are only compared once its frame is over.
    struct Element {
        const Graphic* graphic;
        std::uint64_t revision;
        Matrix4x4 toCanvas;
        Color tint;
        Look look;

        bool operator==(const Element&) const = default;
    };

    struct Inherited {
        Matrix4x4 toCanvas;
        float alpha = 1;
        std::uint8_t maskDepth = 0;
    };

    struct Call {
        Batch batch;
        Handle<Material> material;
        Handle<Texture> texture;
    };

    void Collect(const Transform& transform, Inherited inherited, const Canvas& canvas);
    void AddElement(const Graphic& graphic, const Inherited& inherited, StencilState stencil, bool colorWrite);
    void Rebuild();

    std::vector<Element> elements_;
    std::vector<Element> lastElements_;
    std::vector<Call> calls_;
    BatchBuffer buffer_;
};

}  // namespace Engine
