/*
 * Turns a text into measured characters and then into lines. The constructor reads the characters,
 * lets Measure give the plain ones their widths, and calls BreakLine again and again, each time
 * from where the line before ended, so the lines cover all characters without gaps. Truncate cuts
 * lines and characters together to keep that true. Width and Height are worked out from the lines
 * on each call and need at least one, which the constructor and Truncate both see to.
 */
#include "platform/fonts/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/fonts/font.h"

namespace Engine {

namespace {

using Kind = StyledCharacter::Kind;

constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr float kSpacesInTab = 4;
// A box that was fitted to its text must hold that text, whatever rounding did to its size.
constexpr float kFitTolerance = 0.01f;

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B';
}

/// Controls, and the characters that are never drawn but only steer others: marks of direction, joiners, the soft
/// hyphen (lines are never hyphenated), variation selectors and the tags that follow some emoji.
bool TakesNoRoom(char32_t c) {
    return (c < U' ' && c != U'\t') || (c >= 0x7F && c < 0xA0) || c == 0xAD || c == 0x34F || c == 0x61C ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

/// Chinese and the other scripts that are written without spaces, with their punctuation; emoji; boxes.
bool StandsAlone(const StyledCharacter& styled) {
    const char32_t c = styled.character;
    return styled.kind == Kind::Box || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F000 && c <= 0x3FFFF);
}

bool CanBreakBetween(const StyledCharacter& before, const StyledCharacter& after) {
    // The no-break space is in both lists, so no line breaks on either side of it even next to a
    // character that stands alone.
    constexpr std::u32string_view kNeverFirst = U"\u00A0，。、；：？！）》」』】,.;:?!)";
    constexpr std::u32string_view kNeverLast = U"\u00A0（《「『【(";
    // After a breaking space a line may break whatever follows, even a closing bracket. Otherwise
    // one neighbour must stand alone, so two Latin letters never part here.
    if (IsBreakingSpace(before.character)) return true;
    return (StandsAlone(before) || StandsAlone(after)) && kNeverLast.find(before.character) == kNeverLast.npos &&
           kNeverFirst.find(after.character) == kNeverFirst.npos;
}

bool IsNewline(const StyledCharacter& styled) {
    return styled.kind == Kind::Plain && styled.character == U'\n';
}

}  // namespace

bool IsBlank(const StyledCharacter& styled) {
    const char32_t c = styled.character;
    return styled.kind == Kind::Markup || IsBreakingSpace(c) || c == kNoBreakSpace || TakesNoRoom(c);
}

TextLayout::TextLayout(std::string_view text, const TextSettings& settings)
    : characters_(ReadRichText(text, settings)) {
    FontFace& face = settings.font->Face();
    const auto fontSize = static_cast<float>(settings.fontSize);
    Measure(face, fontSize);
    descent_ = std::round(face.Descent() * fontSize);

    const float plainHeight = std::round(face.Ascent() * fontSize) + descent_;
    const float widthLimit = settings.horizontalOverflow == HorizontalOverflow::Wrap
                                 ? settings.extents.x + kFitTolerance
                                 : std::numeric_limits<float>::infinity();
    Line line;
    // Runs at least once, so an empty text still gets one line. "a\n" gives the lines [0, 2) and
    // [2, 2); the second is empty, which ends the loop although the last character is still a
    // newline.
    do {
        // Must be read before `line` is overwritten, as it uses the previous line's height.
        // Spacing stretches the step between tops and not the line itself: a height of 20 with a
        // spacing of 1.5 puts the next top 30 lower.
        const float top = line.top + line.height * settings.lineSpacing;
        line = BreakLine(line.end, widthLimit);
        line.top = top;
        line.height = plainHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) line.height = std::max(line.height, characters_[i].height);
        lines_.push_back(line);
    } while (line.end < characters_.size() || (line.end > line.begin && IsNewline(characters_.back())));
}

void TextLayout::Truncate(float height) {
    const auto isCutOff = [&](const Line& line) { return line.Bottom() > height + kFitTolerance; };
    // The search starts at the second line, so the first stays however low the box is.
    lines_.erase(std::find_if(lines_.begin() + 1, lines_.end(), isCutOff), lines_.end());
    characters_.resize(lines_.back().end);
}

float TextLayout::Width() const {
    return std::ranges::max(lines_, {}, &Line::width).width;
}

float TextLayout::Height() const {
    return std::ranges::max(lines_, {}, &Line::Bottom).Bottom();
}

void TextLayout::Measure(FontFace& face, float fontSize) {
    const auto advance = [&](char32_t c, FontStyle style) { return std::round(face.Advance(c, style) * fontSize); };
    for (StyledCharacter& styled : characters_) {
        const char32_t c = styled.character;
        // Boxes and markup keep the width they were read with.
        if (styled.kind != Kind::Plain || TakesNoRoom(c)) continue;
        // The space is rounded before it is multiplied: a space of 3.4 counts as 3, and a tab as
        // 12.
        styled.width = c == U'\t' ? kSpacesInTab * advance(U' ', styled.style)
                                  : advance(c == kNoBreakSpace ? U' ' : c, styled.style);
    }
}

// Only the word that did not fit is walked a second time, so breaking a whole text is linear.
TextLayout::Line TextLayout::BreakLine(std::size_t begin, float widthLimit) const {
    // Two places where the line could end: the last allowed break, and the last character that was
    // placed.
    Line atLastGap{begin, begin};
    Line atLastCharacter{begin, begin};
    float pen = 0;
    for (std::size_t i = begin; i < characters_.size(); ++i) {
        const StyledCharacter& styled = characters_[i];
        if (IsNewline(styled)) return {begin, i + 1, pen};
        // Skipped characters do not move `atLastCharacter`, so the break test below compares the
        // visible neighbours across any markup. A zero-width space is let through because it
        // allows a break.
        if (styled.kind == Kind::Markup || (styled.width == 0 && !IsBreakingSpace(styled.character))) continue;

        const bool isSpace = IsBreakingSpace(styled.character);
        // Spaces are never tested against the limit but hang over the edge. The first character is
        // not tested either, so each line takes at least one and the constructor's loop moves on.
        if (!isSpace && atLastCharacter.end > begin) {
            // The gap is noted before the width is tested, so a break right before the character
            // that does not fit still counts. With characters 10 wide and a limit of 45, "aa bb"
            // overflows at the last "b" and returns [0, 3) with a width of 20. A word with no gap
            // before it is cut where it overflows.
            if (CanBreakBetween(characters_[atLastCharacter.end - 1], styled)) atLastGap = atLastCharacter;
            if (pen + styled.width > widthLimit) return atLastGap.end > begin ? atLastGap : atLastCharacter;
        }
        pen += styled.width;
        atLastCharacter.end = i + 1;
        if (!isSpace) atLastCharacter.width = pen;
    }
    return {begin, characters_.size(), pen};
}

}  // namespace Engine
