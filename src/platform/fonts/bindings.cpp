/*
 * Makes the font types known to the registry by name, and teaches the asset decoders to build a
 * Font from a font file's bytes.
 */
#include "platform/fonts/bindings.h"

#include "platform/assets/asset_decoders.h"
#include "platform/binding/registry.h"
#include "platform/fonts/font.h"
#include "platform/fonts/text_settings.h"
#include "platform/render/texture_2d.h"

namespace Engine {

void BindFonts(Registry& registry) {
    // The names are spelled out apart from the enumerators, so an enumerator added to the C++ type
    // has no name here until it gets its own entry.
    registry.Enum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                                  {"Bold", FontStyle::Bold},
                                                  {"Italic", FontStyle::Italic},
                                                  {"BoldAndItalic", FontStyle::BoldAndItalic}});
    registry.Enum<Alignment>("Engine.Alignment", {{"UpperLeft", Alignment::UpperLeft},
                                                  {"UpperCenter", Alignment::UpperCenter},
                                                  {"UpperRight", Alignment::UpperRight},
                                                  {"MiddleLeft", Alignment::MiddleLeft},
                                                  {"MiddleCenter", Alignment::MiddleCenter},
                                                  {"MiddleRight", Alignment::MiddleRight},
                                                  {"LowerLeft", Alignment::LowerLeft},
                                                  {"LowerCenter", Alignment::LowerCenter},
                                                  {"LowerRight", Alignment::LowerRight}});
    registry.Enum<HorizontalOverflow>("Engine.HorizontalOverflow",
                                      {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
    registry.Enum<VerticalOverflow>("Engine.VerticalOverflow", {{"Truncate", VerticalOverflow::Truncate},
                                                                {"Overflow", VerticalOverflow::Overflow}});

    // The default property can be null, as Font::Default is when the built-in file fails to load.
    // The texture is backed by GetTexture, which may create the texture or copy the whole atlas
    // into it, so reading it can cost more than a plain field.
    registry.Class<Font, Object>("Engine.Font")
        .StaticProperty("default", &Font::Default)
        .ReadOnly("nominalSize", &Font::NominalSize)
        .ReadOnly("texture", &Font::GetTexture);

    // The face made from the bytes passes to the new Font, which owns it and builds its atlas on
    // it. The lambda captures nothing, so it may outlive this call.
    AssetDecoders::Get().Add<Font>({".ttf", ".otf", ".ttc"}, [](AssetInput& input) -> Object& {
        return Create<Font>(FontFace::FromBytes(input.TakeBytes()));
    });
}

}  // namespace Engine
