#pragma once

#include "platform/render/batch_source.h"
#include "platform/render/renderer.h"

namespace Engine {

/// The base of renderers that make their triangles anew for each camera, such as particles, trails and lines.
class GeneratedRenderer : public Renderer {
public:
    /// The transform's position; override it to sort by another point.
    Bounds WorldBounds() const override;
    bool CanBeCulled() const override { return false; }
    void Draw(Painter& painter, int slot, const Material* material) override;

protected:
    /// Appends world-space triangles to the empty `buffer`.
    virtual void Generate(BatchBuffer& buffer, const Camera& camera) = 0;

private:
    BatchBuffer buffer_;
};

}  // namespace Engine
