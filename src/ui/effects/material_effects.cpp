/*
 * Gives graphics materials of their own and frees them again. Materials go through
 * OwnedMaterial::Give, which keeps the current one in a component on the graphic's object and
 * destroys the one before; the last goes when that component is destroyed.
 * ImageMaterialEffect::Start creates a material from the shader, hands it over and lets the
 * subclass write its properties in Fill, where the mask effects build on each other by calling the
 * base first.
 */
#include "ui/effects/material_effects.h"

#include "core/logging/clogger.h"
#include "platform/binding/convert.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/runtime/time.h"
#include "platform/ui/graphics/image.h"

namespace Velk {

using namespace Engine;

void OwnedMaterial::Give(Graphic& graphic, Material* material) {
    // The graphic gets the new material before the old one is destroyed, so it is never left with
    // a freed one. `material` must not be the one already held, since that is what gets destroyed
    // here.
    graphic.SetMaterial(material);
    Destroy(std::exchange(graphic.GetSceneObject().GetOrAddComponent<OwnedMaterial>().material_, material).Get());
}

Material* OwnedMaterial::MaterialInUse() const {
    const auto* graphic = GetComponent<Graphic>();
    // Compares with what the graphic has now, as other code can set a material without going
    // through Give.
    return graphic && graphic->GetMaterial() == material_.Get() ? material_.Get() : nullptr;
}

void OwnedMaterial::TakeCopyOf(const Material* material) {
    if (auto* graphic = GetComponent<Graphic>(); graphic && material) Give(*graphic, &material->Copy());
}

void OwnedMaterial::OnDestroy() {
    Destroy(material_.Get());
}

void ImageExtension::SetUVRect(Image& image) {
    const Sprite* sprite = image.ShownSprite();
    if (!sprite || !image.GetMaterial()) return;
    Framework::CLogger::Log("SetUVRect " + ToValue(sprite->OuterUv()).ToText() + " " + sprite->Name());
    image.GetMaterial()->SetVector("_UvRect", sprite->OuterUv());
}

void ImageMaterialEffect::Start() {
    auto* image = GetComponent<Image>();
    if (!shaderEffect || !image) return;
    material_ = Create<Material>(*shaderEffect);
    // Has to come before SetUVRect, which writes to the material the image has at that moment.
    // OwnedMaterial frees the material; `material_` only serves to set properties later.
    OwnedMaterial::Give(*image, material_.Get());
    ImageExtension::SetUVRect(*image);
    Fill(*material_);
}

void UIImageMaskEffect::Fill(Material& material) const {
    material.SetTexture("_MaskTex", maskTex.Get());
}

void UIImageSilhouetteEffect::Fill(Material& material) const {
    UIImageMaskEffect::Fill(material);
    material.SetColor("_Color", color);
}

void UIImageSequenceMask::Fill(Material& material) const {
    UIImageSilhouetteEffect::Fill(material);
    material.SetFloat("_Width", width);
    material.SetFloat("_Heigh", heigh);
}

void UIImageSequenceMask::OnEnable() {
    startTime_ = Time::GameTime();
}

void UIImageSequenceMask::Update() {
    const float elapsed = Time::GameTime() - startTime_;
    // There is no material before Start has made one. With the default speed of 5, half a second
    // gives 2.5; after `eatTime` the last value written stays.
    if (material_ && elapsed <= eatTime) material_->SetFloat("_Tile", elapsed * eatSpeed);
}

void UIImageSequenceMask::OnDisable() {
    // Back to the value for zero elapsed time, so that the next enabling does not begin with the
    // old one showing.
    if (material_) material_->SetFloat("_Tile", 0);
}

void UILiuGuang::Fill(Material& material) const {
    material.SetTexture("_FlowLightTex", flowLightTex.Get());
    material.SetFloat("_Power", power);
    material.SetFloat("_SpeedX", speedX);
    material.SetFloat("_SpeedY", speedY);
}

}  // namespace Velk
