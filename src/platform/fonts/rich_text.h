#pragma once

#include <string_view>
#include <vector>

#include "platform/fonts/text_settings.h"

namespace Engine {

/// One character of a text, with what its markup makes of it.
struct StyledCharacter {
    enum class Kind : std::uint8_t {
        Plain,
        Markup,  ///< Part of a tag: takes no room.
        Box,     ///< The "<" of a quad tag: stands for the room that the tag reserves.
    };

    char32_t character = 0;
    Kind kind = Kind::Plain;
    FontStyle style = FontStyle::Normal;
    Color32 color;
    float width = 0;   ///< The reader sets it for a box only.
    float height = 0;  ///< Of a box.
};

/// Gives one entry for each character of UTF-8 text, in time linear in its length.
///
/// The tags are `<b>`, `<i>`, `<color=...>`, their closing tags, and `<quad size=... width=... />`. An open tag lasts
/// to the end of the text. Anything else, a closing tag that closes nothing included, is plain text.
std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextSettings& settings);

}  // namespace Engine
