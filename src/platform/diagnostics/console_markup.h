#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

/// The colour markup of console lines: "<color=#ff8000>hot</color>", as the logger wraps a tinted line. A colour is
/// what Color::ParseHtml reads, and tags may nest. A tag whose colour cannot be read, and a closing tag with nothing
/// to close, are text; a tag left open runs to the end of the line.
namespace Engine::ConsoleMarkup {

/// A stretch of a line in one colour: its own, or none for the colour of the line as a whole.
struct Run {
    std::string_view text;
    std::optional<Color> color;
};

/// The runs point into `line`. Empty runs are left out.
std::vector<Run> Parse(std::string_view line);

/// The text without its tags.
std::string Bare(std::string_view line);

/// The text with its colours as a terminal's escape codes for 24-bit colour. White, which the logger gives the
/// scripts' own prints, is the terminal's own text colour, as a light terminal would not show white text.
std::string ForTerminal(std::string_view line);

}  // namespace Engine::ConsoleMarkup
