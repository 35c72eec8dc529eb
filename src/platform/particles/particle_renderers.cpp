/*
 * Turns the particles of the ParticleSystem on the same object into quads, for the scene or for a
 * canvas. Both renderers go through ForEachQuad and differ in the placement and the axes that they
 * hand it; without a system they draw nothing.
 */
#include "platform/particles/particle_renderers.h"

#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"

namespace Engine {

void ParticleRenderer::Generate(BatchBuffer& buffer, const Camera& camera) {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system) return;
    // The quads take their size from the x scale alone, while the particles' places follow the
    // whole matrix.
    const float scale = GetTransform().LossyScale().x;
    system->ForEachQuad(GetTransform().LocalToWorld(), camera.GetTransform().Right() * scale,
                        camera.GetTransform().Up() * scale,
                        [&](const auto& quad) { buffer.AppendQuad(quad[0], quad[1], quad[2], quad[3]); });
}

void UiParticles::LateUpdate() {
    const auto* system = GetComponent<ParticleSystem>();
    // A mesh that still has vertices is refilled once more after the last particle is gone, or
    // that particle would stay on screen.
    if ((system && system->ParticleCount() > 0) || !GetRenderer().GetMesh().Vertices().empty()) SetVerticesDirty();
}

void UiParticles::FillMesh(UiMesh& mesh) {
    const auto* system = GetComponent<ParticleSystem>();
    // A z scale of 0 puts each particle in the plane of the canvas: (3, 4, 5) lands at (3, 4, 0).
    const Matrix4x4 flattened = Matrix4x4::TRS({}, {}, {1, 1, 0});
    if (system)
        system->ForEachQuad(flattened, Vector3::right, Vector3::up, [&](const auto& quad) { mesh.AddQuad(quad); });
}

}  // namespace Engine
