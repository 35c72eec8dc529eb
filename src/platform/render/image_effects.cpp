/*
 * Runs a camera's picture through one material per effect, made on the first picture and kept
 * until OnDestroy. Configure runs before every blit, so changed fields show from the next picture
 * on.
 */
#include "platform/render/image_effects.h"

#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"

namespace Engine {

void ShaderEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!material_) material_ = Create<Material>(shaderName_);
    Configure(*material_);
    Graphics::Blit(source, &destination, material_.Get());
}

void ShaderEffect::OnDestroy() {
    Destroy(material_.Get());
}

void RadialBlur::Configure(Material& material) const {
    material.SetVector("_Center", {center.x, center.y});
    material.SetFloat("_Strength", strength);
    material.SetFloat("_Sharpness", Math::Clamp01(sharpness));
    material.SetFloat("_Darkness", enableVignette ? Math::Clamp01(darkness) : 0);
}

void ScreenBlend::Configure(Material& material) const {
    material.SetFloat("_Mode", static_cast<float>(mode));
    material.SetTexture("_BlendTex", texture.Get());
    // Without a texture the amount is forced to 0, whatever the field holds; otherwise 1.5, say,
    // is passed as 1.
    material.SetFloat("_Amount", texture ? Math::Clamp01(amount) : 0);
}

}  // namespace Engine
