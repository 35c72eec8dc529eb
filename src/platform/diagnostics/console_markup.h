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
/// scripts' own prints, is the terminal's own text colour, as a light terminal would not show white text. The text
/// itself is as ShownToTerminal shows it.
std::string ForTerminal(std::string_view line);

/// The text as a terminal shows it and acts on none of it: a control code, which a script's text could carry to clear
/// the terminal, set its title or write over a line, is shown as "\x1b" or "\u009b", and invalid UTF-8 as U+FFFD.
/// Line breaks and tabs stay.
std::string ShownToTerminal(std::string_view text);

}  // namespace Engine::ConsoleMarkup
