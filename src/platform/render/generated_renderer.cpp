/*
 * Rebuilds a renderer's triangles at each draw, for the camera that is rendering, in one buffer
 * that is emptied and used again.
 */
#include "platform/render/generated_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/scene/transform.h"

namespace Engine {

Bounds GeneratedRenderer::WorldBounds() const {
    return {GetTransform().Position(), {}};
}

void GeneratedRenderer::Draw(Painter& painter, int /*slot*/, const Material* material) {
    buffer_.Clear();
    // `Current` is null outside a camera's pass, so `Draw` must be called within one.
    Generate(buffer_, *Camera::Current());
    painter.Draw(buffer_, {.material = material});
}

}  // namespace Engine
