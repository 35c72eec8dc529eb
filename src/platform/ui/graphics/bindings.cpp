/*
 * Registers the drawable UI classes with the binding registry: the base Graphic, the images, the
 * text, the mask and the mesh effects. Properties go through the C++ setters where there are any,
 * so a change from outside takes the same path as one from the engine. Values without an accessor
 * of their own, such as the parts of an image's fill, are reached through small adapters.
 * BindUiGraphics runs it all, with Graphic ahead of the classes that name it as their base.
 */
#include "platform/ui/graphics/bindings.h"

#include "platform/binding/registry.h"
#include "platform/fonts/font.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/mask.h"
#include "platform/ui/graphics/outline.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"

namespace Engine {

namespace {

void BindGraphic(Registry& registry) {
    // The property `rendererAlpha` writes the renderer's alpha directly: the color stays as it is,
    // nothing is marked dirty and no mesh is rebuilt. It is the same value that a Toggle sets to
    // show or hide its checkmark, so a script's value on a checkmark lasts until the toggle next
    // changes. The dirty methods bound here do nothing while the graphic is inactive or disabled.
    registry.Class<Graphic, Component>("Engine.Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor, kScriptsAndContent)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial, kScriptsAndContent)
        .Field("raycastTarget", &Graphic::raycastTarget, kScriptsAndContent)
        .Property(
            "rendererAlpha", [](Graphic& self) { return self.GetRenderer().alpha; },
            [](Graphic& self, float alpha) { self.GetRenderer().alpha = alpha; }, kScripts)
        .ReadOnly("rectTransform", [](Graphic& self) -> RectTransform& { return self.GetRectTransform(); })
        .ReadOnly("canvas", &Graphic::GetCanvas)
        .ReadOnly("mainTexture", &Graphic::MainTexture)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("SetAllDirty", &Graphic::SetAllDirty);
}

// Makes a getter for one member of ImageFill, picked at compile time by a member pointer. The
// plain `auto` return type gives back a copy, so nothing refers into the fill after the call.
template <auto kMember>
auto FillPart(const Image& image) {
    return image.Fill().*kMember;
}

// The setter to match FillPart; its value has the type that FillPart returns, so the two cannot
// drift apart when a member changes type.
template <auto kMember>
void SetFillPart(Image& image, decltype(FillPart<kMember>(image)) value) {
    // Reads the whole fill, changes one member and hands it all back. Setting the amount to 0.5 on
    // a radial fill thus keeps its method, origin and direction, which a fresh ImageFill would
    // reset.
    ImageFill fill = image.Fill();
    fill.*kMember = value;
    image.SetFill(fill);
}

void BindImages(Registry& registry) {
    // The strings are the names registered for the values, independent of the C++ enumerators:
    // renaming an enumerator leaves them as they are, while changing a string changes the bound
    // name.
    registry.Enum<ImageType>("Engine.ImageType", {{"Simple", ImageType::Simple},
                                                  {"Sliced", ImageType::Sliced},
                                                  {"Tiled", ImageType::Tiled},
                                                  {"Filled", ImageType::Filled}});
    /// How a filled `Engine.Image` grows with its fill amount: across, upwards, or round its centre.
    registry.Enum<FillMethod>(
        "Engine.FillMethod",
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}});
    // The four fill properties share one ImageFill, and each assignment makes its own SetFill
    // call, so setting all four calls it four times. Unlike `sprite`, `overrideSprite` is
    // registered for scripts alone.
    registry.Class<Image, Graphic>("Engine.Image")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite, kScriptsAndContent)
        .Property("overrideSprite", &Image::OverrideSprite, &Image::SetOverrideSprite, kScripts)
        .Property("imageType", &Image::GetImageType, &Image::SetImageType, kScriptsAndContent)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect, kScriptsAndContent)
        .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter, kScriptsAndContent)
        .Property("fillMethod", &FillPart<&ImageFill::method>, &SetFillPart<&ImageFill::method>, kScriptsAndContent)
        .Property("fillAmount", &FillPart<&ImageFill::amount>, &SetFillPart<&ImageFill::amount>, kScriptsAndContent)
        .Property("fillOrigin", &FillPart<&ImageFill::origin>, &SetFillPart<&ImageFill::origin>, kScriptsAndContent)
        .Property("fillClockwise", &FillPart<&ImageFill::clockwise>, &SetFillPart<&ImageFill::clockwise>,
                  kScriptsAndContent)
        .Method("SetNativeSize", &Image::SetNativeSize);

    // Here `texture` reads through MainTexture, the getter that Graphic binds read-only as
    // `mainTexture`, and adds a setter.
    registry.Class<RawImage, Graphic>("Engine.RawImage")
        .Property("texture", &RawImage::MainTexture, &RawImage::SetTexture, kScriptsAndContent)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect, kScriptsAndContent);
}

void BindText(Registry& registry) {
    // TellsNoOne has to stay true to what SetText can set off: a new way for the setter to reach a
    // script must make it return false. The preferred sizes are computed on reading, with axis 0
    // for the width and 1 for the height, and cannot be set.
    registry.Class<Text, Graphic>("Engine.Text")
        .Property("text", &Text::GetText, &Text::SetText, kScriptsAndContent)
        // A label set every frame is common; only what listens to the text's dirtying could reach the scripts.
        .SetterCallsNoScriptsWhile<&Text::TellsNoOne>()
        .Property("font", &Text::GetFont, &Text::SetFont, kScriptsAndContent)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize, kScriptsAndContent)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle, kScriptsAndContent)
        .Property("alignment", &Text::GetAlignment, &Text::SetAlignment, kScriptsAndContent)
        .Property("alignByGeometry", &Text::AlignByGeometry, &Text::SetAlignByGeometry, kScriptsAndContent)
        .Property("richText", &Text::RichText, &Text::SetRichText, kScriptsAndContent)
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow, kScriptsAndContent)
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow, kScriptsAndContent)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing, kScriptsAndContent)
        .ReadOnly("preferredWidth", [](Text& self) { return self.PreferredSize(0); })
        .ReadOnly("preferredHeight", [](Text& self) { return self.PreferredSize(1); });
}

}  // namespace

void BindUiGraphics(Registry& registry) {
    BindGraphic(registry);
    BindImages(registry);
    BindText(registry);
    // Bound as a plain field, so an assignment runs no setter and by itself marks nothing dirty.
    registry.Class<Mask, Component>("Engine.Mask").Field("showMaskGraphic", &Mask::showMaskGraphic, kScriptsAndContent);
    // Has no members to bind, but is registered ahead of Outline, which names it as its base.
    registry.Class<MeshModifier, Component>("Engine.MeshModifier");
    registry.Class<Outline, MeshModifier>("Engine.Outline")
        .Property("effectColor", &Outline::EffectColor, &Outline::SetEffectColor, kScriptsAndContent)
        .Property("effectDistance", &Outline::EffectDistance, &Outline::SetEffectDistance, kScriptsAndContent);
}

}  // namespace Engine
