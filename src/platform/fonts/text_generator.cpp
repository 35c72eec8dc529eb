#include "platform/fonts/text_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_set>

#include "platform/fonts/font.h"
#include "platform/fonts/glyph_atlas.h"
#include "platform/fonts/text_layout.h"
#include "platform/math/scalar.h"

namespace Engine {

namespace {

using Kind = StyledCharacter::Kind;

// Glyphs that take no room, such as combining marks, are drawn where the pen stands, so a long run of them would paint
// the same pixels over and over, every frame; so would lines that a line spacing near zero lays over each other. Past
// this many at one place, glyphs or lines, they are left without ink, as no writing needs more.
constexpr int kMostStacked = 32;
// A text of more distinct glyphs than this share of those that an atlas holds counts as large.
constexpr std::size_t kLargeShare = 16;

bool Overlap(const TextLayout::Line& a, const TextLayout::Line& b) {
    return a.top < b.Bottom() && b.top < a.Bottom();
}

float Bounded(float value, float lowest, float highest, float inPlaceOfNan) {
    return std::isnan(value) ? inPlaceOfNan : std::clamp(value, lowest, highest);
}

/// A stretch along one axis.
struct Span {
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();

    bool IsEmpty() const { return low > high; }
    void Include(float from, float to) { *this = {std::min(low, from), std::max(high, to)}; }
};

/// Draws each line from x = 0 and the whole from y = 0 downwards, and then moves them to their places in the box.
class QuadWriter {
public:
    QuadWriter(const TextLayout& layout, const TextSettings& settings)
        : layout_(layout), settings_(settings), scale_(settings.scaleFactor), anchor_(AnchorOf(settings.alignment)) {
        const float wanted = std::max(1.0f, std::round(static_cast<float>(settings.fontSize) * scale_));
        pixelSize_ = std::min(Math::RoundToInt(wanted), GlyphAtlas::kLargestPixelSize);
        magnification_ = wanted / static_cast<float>(pixelSize_);
    }

    GeneratedText Write() {
        inked_ = !OutgrowsTheAtlas();
        if (!RequestGlyphs() && !(settings_.font->MakeRoom() && RequestGlyphs())) settings_.font->NoteShortage();
        text_.vertices.reserve(4 * glyphs_.size() + 4);
        text_.pens.reserve(glyphs_.size() + 1);
        for (const TextLayout::Line& line : layout_.Lines()) WriteLine(line);
        AlignVertically();
        text_.isLarge = inked_ && HasMoreGlyphsThan(MostGlyphs() / kLargeShare);
        return std::move(text_);
    }

private:
    /// Comes before any texture coordinate is worked out, since the atlas may grow. Returns whether all glyphs fit.
    bool RequestGlyphs() {
        bool complete = true;
        glyphs_.clear();
        glyphs_.reserve(layout_.Characters().size());
        for (const TextLayout::Line& line : layout_.Lines()) {
            const bool buried = IsBuried(line);
            int stacked = 0;
            for (const StyledCharacter& styled :
                 std::span(layout_.Characters()).subspan(line.begin, line.end - line.begin)) {
                stacked = styled.width != 0 ? 0 : stacked + !IsBlank(styled);
                std::optional<Glyph> glyph = Glyph{};
                if (inked_ && styled.kind == Kind::Plain && !IsBlank(styled) && stacked <= kMostStacked && !buried) {
                    glyph = settings_.font->Atlas().Request(styled.character, pixelSize_, styled.style);
                }
                complete = complete && glyph;
                glyphs_.push_back(glyph.value_or(Glyph{}));
            }
        }
        return complete;
    }

    /// Whether the glyphs of the text, each in the square of its size, would fill more than the largest atlas, as
    /// thousands of distinct characters drawn large do. Such a text could never be drawn whole, and draws none of
    /// them: it would fill the atlas whenever it was emptied for it, and leave every other text of its font without
    /// room for its own glyphs.
    bool OutgrowsTheAtlas() const { return HasMoreGlyphsThan(MostGlyphs()); }

    /// Whether the text holds more distinct glyphs than `most`: a long text of a few letters holds a few.
    bool HasMoreGlyphsThan(std::size_t most) const {
        // Most texts hold fewer characters than that, and need no count of the distinct ones.
        if (layout_.Characters().size() <= most) return false;
        std::unordered_set<std::uint32_t> distinct;
        for (const StyledCharacter& styled : layout_.Characters()) {
            if (styled.kind != Kind::Plain || IsBlank(styled)) continue;
            distinct.insert(static_cast<std::uint32_t>(styled.character) << 2 |
                            static_cast<std::uint32_t>(styled.style));
            if (distinct.size() > most) return true;
        }
        return false;
    }

    /// How many glyphs of the text's size the largest atlas holds, each in the square of its size.
    std::size_t MostGlyphs() const {
        const double side = settings_.font->Atlas().LargestSide();
        return static_cast<std::size_t>(side * side / ((pixelSize_ + 2.0) * (pixelSize_ + 2.0)));
    }

    /// Whether so many lines lie over this one that it would only add ink to one place: each of the lines just before
    /// it overlaps it. One tall line above overlaps many, but lies over none of them more than once.
    bool IsBuried(const TextLayout::Line& line) const {
        const auto index = static_cast<std::size_t>(&line - layout_.Lines().data());
        if (index < kMostStacked) return false;
        return std::all_of(&line - kMostStacked, &line,
                           [&](const TextLayout::Line& above) { return Overlap(above, line); });
    }

    void WriteLine(const TextLayout::Line& line) {
        const float bottom = -std::round(line.Bottom() * scale_);
        const float baseline = bottom + std::round(layout_.Descent() * scale_);
        text_.lines.push_back({static_cast<int>(line.begin), -std::round(line.top * scale_), bottom});

        lineInk_ = {};
        float pen = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledCharacter& styled = layout_.Characters()[i];
            const float x = text_.pens.emplace_back(std::round(pen * scale_));
            if (styled.kind == Kind::Box && !IsBuried(line)) {
                WriteQuad({x, bottom}, Vector2{styled.width, styled.height} * scale_, {}, styled.color);
            } else {
                const PixelRect& box = glyphs_[i].box;
                WriteQuad(Vector2{x, baseline} + Magnified(box.x, box.y), Magnified(box.width, box.height),
                          glyphs_[i].place, styled.color);
            }
            pen += styled.width;
        }
        if (&line == &layout_.Lines().back()) {
            WriteQuad({text_.pens.emplace_back(std::round(pen * scale_)), baseline}, {}, {}, settings_.color);
        }
        AlignHorizontally(line);
    }

    Vector2 Magnified(int x, int y) const {
        return Vector2{static_cast<float>(x), static_cast<float>(y)} * magnification_;
    }

    void WriteQuad(Vector2 corner, Vector2 size, const PixelRect& place, Color32 color) {
        const auto side = static_cast<float>(settings_.font->Atlas().Side());
        for (const auto& [right, up] : {std::pair{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
            text_.vertices.push_back({{corner.x + (right ? size.x : 0), corner.y + (up ? size.y : 0), 0},
                                      color,
                                      {static_cast<float>(place.x + right * place.width) / side,
                                       static_cast<float>(place.y + up * place.height) / side}});
        }
        if (size.x <= 0 || size.y <= 0) return;
        lineInk_.Include(corner.x, corner.x + size.x);
        blockInk_.Include(corner.y, corner.y + size.y);
    }

    /// How far content moves along an axis to lie at the anchor: whole pixels from the edge `edge` (0 or 1) of the box.
    float Shift(int axis, Span metrics, Span ink, float edge) const {
        const Span content = settings_.alignByGeometry && !ink.IsEmpty() ? ink : metrics;
        const float length = settings_.extents[axis] * scale_;
        const float fromEdge = (anchor_[axis] - edge) * length - std::lerp(content.low, content.high, anchor_[axis]);
        return (edge - settings_.pivot[axis]) * length + std::round(fromEdge);
    }

    void AlignHorizontally(const TextLayout::Line& line) {
        const float shift = Shift(0, {0, line.width * scale_}, lineInk_, std::floor(anchor_.x));
        for (BatchVertex& vertex : std::span(text_.vertices).subspan(4 * line.begin)) vertex.position.x += shift;
        for (float& pen : std::span(text_.pens).subspan(line.begin)) pen += shift;
    }

    void AlignVertically() {
        const float shift = Shift(1, {-layout_.Height() * scale_, 0}, blockInk_, std::ceil(anchor_.y));
        for (BatchVertex& vertex : text_.vertices) vertex.position.y += shift;
        for (GeneratedText::Line& line : text_.lines) {
            line.top += shift;
            line.bottom += shift;
        }
    }

    const TextLayout& layout_;
    const TextSettings& settings_;
    float scale_;
    Vector2 anchor_;
    int pixelSize_;
    float magnification_;  // Above 1 for text larger than the atlas holds.
    bool inked_ = true;
    std::vector<Glyph> glyphs_;
    Span lineInk_;
    Span blockInk_;
    GeneratedText text_;
};

}  // namespace

int GeneratedText::LineOf(int character) const {
    const auto after = std::ranges::upper_bound(lines, character, {}, &Line::firstCharacter);
    return std::max(0, static_cast<int>(after - lines.begin()) - 1);
}

TextSettings TextGenerator::Sanitized(TextSettings settings) {
    constexpr float kFar = 1e7f;
    settings.fontSize = std::clamp(settings.fontSize, 1, TextSettings::kLargestFontSize);
    settings.lineSpacing = Bounded(settings.lineSpacing, -100, 100, 1);
    settings.scaleFactor = Bounded(settings.scaleFactor, 0.001f, 1000, 1);
    settings.extents = {Bounded(settings.extents.x, -kFar, kFar, 0), Bounded(settings.extents.y, -kFar, kFar, 0)};
    return settings;
}

GeneratedText TextGenerator::Generate(std::string_view text, const TextSettings& settings) {
    if (!settings.font) return {};
    const TextSettings sane = Sanitized(settings);
    TextLayout layout(text, sane);
    if (sane.verticalOverflow == VerticalOverflow::Truncate) layout.Truncate(sane.extents.y);
    GeneratedText generated = QuadWriter(layout, sane).Write();
    sane.font->AnnounceRebuild();
    return generated;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
    if (!settings.font) return 0;
    TextSettings sane = Sanitized(settings);
    sane.horizontalOverflow = HorizontalOverflow::Overflow;
    return TextLayout(text, sane).Width() * sane.scaleFactor;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings) {
    if (!settings.font) return 0;
    const TextSettings sane = Sanitized(settings);
    return TextLayout(text, sane).Height() * sane.scaleFactor;
}

}  // namespace Engine
