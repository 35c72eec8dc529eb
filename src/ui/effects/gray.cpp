/*
 * Turns graphics gray and back: texts by replacing their colours with their luminance, other
 * graphics by giving them a gray material. UIGray picks the way for each graphic it finds, and
 * UITextGray handles a single text and holds the colours to restore. The model for the material is
 * shared through Local<GrayModel>, where SetupMaterial puts it; without one, the built-in
 * "UI/Gray" is used.
 */
#include "ui/effects/gray.h"

#include <algorithm>

#include "content/resources/resource.h"
#include "platform/render/material.h"
#include "platform/runtime/local.h"
#include "platform/ui/graphics/outline.h"
#include "platform/ui/graphics/text.h"
#include "ui/effects/material_effects.h"
#include "ui/effects/vertex_effects.h"

namespace Framework {

using namespace Engine;

namespace {

struct GrayModel {
    Handle<Material> material;
};

void SetGrayMaterial(Graphic& graphic, bool enable, float grayScale) {
    if (!enable) return Velk::OwnedMaterial::Give(graphic, nullptr);
    const Material* model = Local<GrayModel>().material.Get();
    // Each graphic needs a material of its own, because Give later destroys the one it replaces;
    // the shared model itself is never handed out.
    Material& gray = model ? model->Copy() : Create<Material>("UI/Gray");
    gray.SetFloat("_grayScale", grayScale);
    Velk::OwnedMaterial::Give(graphic, &gray);
}

Color Gray(Color color) {
    // The weights add up to 1, so white stays white, while pure red becomes 0.299 in all three
    // channels.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {luminance, luminance, luminance};
}

}  // namespace

void UIGray::SetupMaterial(Resource& resource) {
    resource.Retain();
    Local<GrayModel>().material = Cast<Material>(resource.GetMainAsset());
}

void UIGray::SetGrayWithMaterial(bool enable, float grayScale) {
    if (auto* graphic = GetComponent<Graphic>()) SetGrayMaterial(*graphic, enable, grayScale);
}

void UIGray::SetGray(bool enable, bool recursive, float grayScale, const Names& skip) {
    const SceneObject& root = GetSceneObject();
    for (Graphic* graphic : recursive ? root.GetComponentsInChildren<Graphic>(true) : root.GetComponents<Graphic>()) {
        if (std::ranges::count(skip, graphic->Name()) > 0) continue;
        if (Cast<Text>(graphic)) {
            graphic->GetSceneObject().GetOrAddComponent<UITextGray>().SetGray(enable);
        } else {
            SetGrayMaterial(*graphic, enable, grayScale);
        }
    }
}

void UITextGray::SetGray(bool enable) {
    // A repeated call must stop here: a second enable would save the gray as if it were the
    // original colour.
    if (std::exchange(isGrayNow_, enable) == enable) return;
    const auto next = [enable](Color now, std::optional<Color>& saved) {
        // Enabling saves the present colour and returns its gray; disabling returns the saved
        // colour and empties the slot. Where nothing was saved, as for an outline added while the
        // text was gray, the present colour stays.
        return enable ? Gray(*(saved = now)) : std::exchange(saved, {}).value_or(now);
    };
    if (auto* outline = GetComponent<Outline>()) outline->SetEffectColor(next(outline->EffectColor(), outline_));
    if (auto* gradient = GetComponent<UIGradient>()) {
        gradient->topColor = next(gradient->topColor, gradientTop_);
        gradient->bottomColor = next(gradient->bottomColor, gradientBottom_);
    }
    if (auto* text = GetComponent<Text>()) {
        text->SetColor(next(text->GetColor(), text_));
        // A white text is its own gray, and its gradient must show all the same.
        text->SetVerticesDirty();
    }
}

}  // namespace Framework
