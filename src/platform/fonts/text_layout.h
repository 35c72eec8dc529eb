#pragma once

#include <string_view>
#include <vector>

#include "platform/fonts/rich_text.h"

namespace Engine {

/// A text measured and broken into lines, in its own units. It rasterizes nothing, and does not depend on the scale
/// factor: a text breaks at the same places on every screen.
class TextLayout {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;  ///< After the line's last character, which may be its "\n".
        float width = 0;      ///< Without the spaces at which it wrapped.
        float top = 0;        ///< Downwards from the top of the first line.
        float height = 0;

        float Bottom() const { return top + height; }
    };

    /// `settings` must have a font, and finite numbers.
    TextLayout(std::string_view text, const TextSettings& settings);

    /// Drops the lines after the first that reach below `height`, with their characters.
    void Truncate(float height);

    const std::vector<StyledCharacter>& Characters() const { return characters_; }
    /// Never empty; a final "\n" is followed by an empty line.
    const std::vector<Line>& Lines() const { return lines_; }
    float Width() const;
    float Height() const;
    /// From the bottom of any line up to its baseline.
    float Descent() const { return descent_; }

private:
    void Measure(FontFace& face, float fontSize);
    Line BreakLine(std::size_t begin, float widthLimit) const;

    std::vector<StyledCharacter> characters_;
    std::vector<Line> lines_;
    float descent_ = 0;
};

/// Whether the character leaves no mark: markup, a space, a control character.
bool IsBlank(const StyledCharacter& character);

}  // namespace Engine
