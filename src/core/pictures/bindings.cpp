/*
 * Exposes colour parsing and the texture helpers to scripts as two static classes. Colour text
 * that cannot be parsed raises nothing: ParseColor answers white, and SetImageColor leaves the
 * image with the colour it has.
 */
#include "core/pictures/bindings.h"

#include "core/pictures/texture_util.h"
#include "platform/binding/registry.h"
#include "platform/ui/graphics/image.h"

using namespace Engine;
using Framework::TextureUtil;

void Bindings::Pictures(Registry& registry) {
    /// Colours from HTML-style text, "#RRGGBB", "#RRGGBBAA" or a name, for images and texts.
    registry.StaticClass("Framework.ColorUtil")
        .Static("ParseColor", [](std::string_view text) { return Color::ParseHtml(text).value_or(Color::white); })
        .Static("SetImageColor", [](Image& image, std::string_view text) {
            image.SetColor(Color::ParseHtml(text).value_or(image.GetColor()));
        });

    // SaveTextureToPath defaults its last argument, destroy, to true, so a caller that still needs
    // the texture must pass false.
    registry.StaticClass("Framework.TextureUtil")
        .Static("SaveTextureToPath", &TextureUtil::SaveTextureToPath, Defaults(true))
        .Static("ScaleTexture", &TextureUtil::ScaleTexture)
        .Static("DrawTexture", &TextureUtil::DrawTexture)
        .Static("ConvertBase64ToTexture", &TextureUtil::ConvertBase64ToTexture);
}
