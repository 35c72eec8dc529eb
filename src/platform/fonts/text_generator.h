#pragma once

#include <string_view>
#include <vector>

#include "platform/fonts/text_settings.h"
#include "platform/render/batch_source.h"

namespace Engine {

/// A text turned into quads. A character is a code point, or a piece of bad UTF-8 that reads as U+FFFD.
/// Positions are in pixels (the text's units times the scale factor), from the pivot of the box.
struct GeneratedText {
    struct Line {
        int firstCharacter = 0;
        float top = 0;
        float bottom = 0;
    };

    /// Four for each character (upper left, upper right, lower right, lower left), then four spare ones. Markup and
    /// spaces have no area and lie on the baseline; the "<" of a quad tag spans its box and shows nothing.
    /// Characters of truncated lines have none.
    std::vector<BatchVertex> vertices;
    /// The x at which each character starts, and then the x at which the last one ends.
    std::vector<float> pens;
    std::vector<Line> lines;
    /// Whether it has ink and more distinct glyphs than a sixteenth of those of its size that the largest texture of
    /// its font holds: a text that may hold the room that others of the font go without.
    bool isLarge = false;

    /// The index in `lines` of the line that holds a character.
    int LineOf(int character) const;
};

/// Lays text out in time linear in its length. No text and no number in the settings makes it fail.
namespace TextGenerator {

/// The settings as they lay text out: the font size within its range, and numbers that are none or too large replaced.
TextSettings Sanitized(TextSettings settings);
/// Empty without a font. The texture coordinates hold until the font's texture is next rebuilt.
GeneratedText Generate(std::string_view text, const TextSettings& settings);
/// The width of the widest line when nothing wraps, in pixels. Measuring adds no glyphs to the font's texture.
float PreferredWidth(std::string_view text, const TextSettings& settings);
/// The height of all lines when none is truncated, in pixels.
float PreferredHeight(std::string_view text, const TextSettings& settings);

}  // namespace TextGenerator

}  // namespace Engine
