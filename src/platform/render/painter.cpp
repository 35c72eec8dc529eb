/*
 * Turns a mesh or a batch into one GPU draw call with its shader, uniforms and fixed-function
 * state. Both Draw methods first limit the index range, then call Prepare, which binds everything,
 * and draw only if it returns true. Flat painters take the same path and differ only in their
 * projection and in ignoring depth.
 */
#include "platform/render/painter.h"

#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "platform/render/shader_program.h"
#include "platform/runtime/time.h"

namespace Engine {

namespace {

constexpr std::string_view kErrorShader = "Hidden/Error";

}  // namespace

Painter::Painter(RenderTexture& target) : target_(target) {
    uniforms.targetSize = {static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    uniforms.time = Time::GameTime();
}

Painter Painter::InPixels(RenderTexture& target) {
    return Flat(target, target.Width(), target.Height());
}

Painter Painter::InUnitSquare(RenderTexture& target) {
    return Flat(target, 1, 1);
}

Painter Painter::Flat(RenderTexture& target, float width, float height) {
    Painter painter(target);
    painter.useDepth = false;
    painter.uniforms.viewProjection = Matrix4x4::Orthographic(0, width, 0, height, -1, 1);
    // A zero z row puts each point at clip z 0, so no position is cut off by the near or far
    // plane.
    painter.uniforms.viewProjection.SetRow(2, {});
    return painter;
}

void Painter::Draw(BatchBuffer& buffer, const Batch& batch, const Matrix4x4& localToWorld) {
    // This check also keeps the subtraction below from passing under zero. With 90 indices in the
    // buffer, a batch of 60 from index 60 draws 30.
    if (batch.firstIndex >= buffer.IndexCount() || batch.indexCount == 0) return;
    if (!Prepare(batch, localToWorld, "UI/Default")) return;
    buffer.OnGpu().Draw(batch.firstIndex, std::min(batch.indexCount, buffer.IndexCount() - batch.firstIndex));
}

void Painter::Draw(Mesh& mesh, int subMesh, const Material* material, const Matrix4x4& localToWorld) {
    // Without this return the upper limit of the clamp would be -1, below its lower limit 0, which
    // std::clamp does not allow.
    if (mesh.SubMeshCount() == 0) return;
    const auto [first, count] = mesh.IndexRange(std::clamp(subMesh, 0, mesh.SubMeshCount() - 1));
    if (count > 0 && Prepare({.material = material}, localToWorld, kErrorShader)) mesh.OnGpu().Draw(first, count);
}

bool Painter::Prepare(const Batch& batch, const Matrix4x4& localToWorld, std::string_view shaderOfNoMaterial) {
    Gpu::Target& target = target_.AsTarget();
    Shader* shader = replacementShader;
    // A replacement shader wins over the material's. A missing or unsupported choice falls back to
    // the error shader, and if that is unsupported too, nothing is drawn.
    if (!shader) shader = batch.material ? batch.material->GetShader() : Shader::Find(shaderOfNoMaterial);
    if (!shader || !shader->IsSupported()) shader = &Shader::Require(kErrorShader);
    if (!shader->IsSupported()) return false;

    uniforms.model = localToWorld;
    uniforms.shapesMask = batch.stencil.onPass != StencilState::Action::Keep;
    const PropertyBlock noValues;
    // Readying a texture may draw elsewhere, so the target and the state come after it.
    shader->Program()->Use(
        {uniforms, batch.material ? batch.material->Values() : noValues, *shader, batch.texture, &target_});
    target.Bind();

    RenderState state = shader->Source().state;
    state.depthTest &= useDepth;
    state.depthWrite &= useDepth;
    state.colorWrite = batch.colorWrite;
    state.stencil = batch.stencil;
    // A negative determinant means that the transform mirrors, which reverses the winding, as
    // scale (-1, 1, 1) does. Together with invertCulling the two reversals cancel out.
    state.flipWinding = invertCulling != (Determinant(localToWorld) < 0);
    Gpu::SetState(state, batch.clip ? &*batch.clip : nullptr);
    Graphics::CountDrawCall();
    return true;
}

}  // namespace Engine
