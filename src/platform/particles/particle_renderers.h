#pragma once

#include "platform/render/generated_renderer.h"
#include "platform/ui/graphics/graphic.h"

// Both draw the ParticleSystem on their object.
namespace Engine {

/// In the scene, facing the camera.
class ParticleRenderer final : public GeneratedRenderer {
    void Generate(BatchBuffer& buffer, const Camera& camera) override;
};

/// On a canvas, in the plane of its rectangle.
class UiParticles final : public Graphic {
public:
    void LateUpdate() override;

private:
    void FillMesh(UiMesh& mesh) override;
};

}  // namespace Engine
