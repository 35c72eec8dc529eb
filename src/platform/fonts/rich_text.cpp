/*
 * Turns marked-up text into one styled entry per character, in a single pass from left to right. A
 * recognised tag changes the open bold, italic or colour state, or makes a box, and its characters
 * are kept as markup; the rest is plain text. Append stamps the current state on each character,
 * so a tag's own characters already carry the style that it opens.
 */
#include "platform/fonts/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

namespace Engine {

namespace {

using Kind = StyledCharacter::Kind;

constexpr float kWidestBox = 100;  // In heights.

/// What lies between the brackets of the tag at the start of `text`. Stopping at the next "<" keeps a text full of
/// unclosed brackets from being searched to its end again and again.
std::optional<std::string_view> TagAtStart(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
    return text.substr(1, end - 1);
}

/// The number after `key` in a quad tag, where a percentage is a share of `standard`; `standard` without one.
float NumberAttribute(std::string_view tag, std::string_view key, float standard, float largest) {
    // The keys passed in begin with a space, so they match only where a name starts. With a
    // standard of 20, a size of 50% gives 10; a negative number ends as 0.
    const std::size_t start = tag.find(key);
    if (start == std::string_view::npos) return standard;
    const char* end = tag.data() + tag.size();
    float value = 0;
    const auto [rest, failure] =
        Numbers::FromChars(tag.data() + start + key.size(), end, value, std::chars_format::fixed);
    if (failure != std::errc() || !std::isfinite(value)) return standard;
    if (rest != end && *rest == '%') value = value / 100 * standard;
    return std::clamp(value, 0.0f, largest);
}

class Reader {
public:
    explicit Reader(const TextSettings& settings) : settings_(settings), colors_{settings.color} {}

    std::vector<StyledCharacter> Read(std::string_view text) {
        characters_.reserve(text.size());
        for (std::size_t offset = 0; offset < text.size();) {
            const auto tag = settings_.richText ? TagAtStart(text.substr(offset)) : std::nullopt;
            if (tag && (IsQuad(*tag) || Apply(*tag))) {
                const std::size_t first = characters_.size();
                // The two extra bytes are the brackets, which the tag leaves out: the one for bold
                // is 1 byte long and spans 3.
                for (const std::size_t end = offset + tag->size() + 2; offset < end;)
                    Append(text, offset, Kind::Markup);
                if (IsQuad(*tag)) MakeBox(characters_[first], *tag);
            } else {
                // An unrecognised tag gives up only its opening bracket here, and reading goes on
                // right after it.
                Append(text, offset, Kind::Plain);
            }
        }
        return std::move(characters_);
    }

private:
    static bool IsQuad(std::string_view tag) { return tag == "quad" || tag.starts_with("quad "); }

    // A closing tag with nothing open would take the depth below 0, so it is refused and stays
    // plain text.
    static bool Nest(int& depth, int step) {
        if (depth + step < 0) return false;
        depth += step;
        return true;
    }

    /// Returns whether `tag` is markup.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") return Nest(bold_, tag == "b" ? 1 : -1);
        if (tag == "i" || tag == "/i") return Nest(italic_, tag == "i" ? 1 : -1);
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = Color::ParseHtml(tag.substr(tag.find('=') + 1));
            // An unreadable colour repeats the current one, so that its closing tag has an entry
            // of its own to remove.
            colors_.push_back(color ? ToColor32(*color) : colors_.back());
            return true;
        }
        // The bottom entry is the colour from the settings and is never popped, which keeps the
        // stack from running empty.
        if (tag != "/color" || colors_.size() == 1) return false;
        colors_.pop_back();
        return true;
    }

    void Append(std::string_view text, std::size_t& offset, Kind kind) {
        const int style = static_cast<int>(settings_.fontStyle) | (bold_ > 0 ? 1 : 0) | (italic_ > 0 ? 2 : 0);
        characters_.push_back({Utf8::DecodeNext(text, offset), kind, static_cast<FontStyle>(style), colors_.back()});
    }

    void MakeBox(StyledCharacter& box, std::string_view tag) const {
        box.kind = Kind::Box;
        // Height comes first, as the width is a multiple of it: size 20 with width 2 gives a box
        // 40 wide, and no width gives a square.
        box.height =
            NumberAttribute(tag, " size=", static_cast<float>(settings_.fontSize), TextSettings::kLargestFontSize);
        box.width = box.height * NumberAttribute(tag, " width=", 1, kWidestBox);
    }

    const TextSettings& settings_;
    std::vector<StyledCharacter> characters_;
    std::vector<Color32> colors_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextSettings& settings) {
    return Reader(settings).Read(text);
}

}  // namespace Engine
