#include "ui/text/text_pager.h"

#include <cctype>
#include <map>
#include <utility>

#include "platform/fonts/text_generator.h"
#include "ui/text/tagged_text.h"

namespace Velk {

using namespace Engine;

namespace {

/// Follows the tags that style a text, as the text generator pairs them.
struct OpenStyles {
    /// Every line repeats the tags of the whole text, so thousands of unclosed ones would stall the frame.
    static constexpr int kMaxDepth = 16;

    /// False for a tag that shows.
    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with("</");
        const std::string_view name = tag.substr(closes ? 2 : 1);
        const bool isColor = closes ? name == "color>" : name.starts_with("color=") && name.find('<') == name.npos;
        int* depth = name == "b>" ? &bold : name == "i>" ? &italic : isColor ? &color : nullptr;
        if (!depth || *depth == (closes ? 0 : kMaxDepth)) return false;
        *depth += closes ? -1 : 1;
        return true;
    }

    int bold = 0, italic = 0, color = 0;
};

/// Each different character is measured once, and heights add up row by row, so the time is linear in the text.
class Pager {
public:
    Pager(std::string content, const TextSettings& settings)
        : text_(std::move(content), [styles = OpenStyles(), rich = settings.richText](
                                        std::string_view tag) mutable { return rich && styles.Apply(tag); }),
          settings_(settings),
          oneRow_(TextGenerator::PreferredHeight("x", settings)),
          plainRow_(RowHeight(0, 0)) {
        MeasureWidths();
    }

    std::vector<std::string> Run() {
        for (size_t at = 0; at < text_.Length(); ++at) {
            rowWidth_ += widths_[at];
            if (text_.CharacterAt(at) == "\n") {
                BreakAt(at);
            } else if (rowWidth_ > settings_.extents.x && at > rowStart_) {
                WrapAt(at);
            }
        }
        if (lineStart_ < text_.Length()) PlaceLine(text_.Length());
        EndPage();
        return std::move(pages_);
    }

private:
    void MeasureWidths() {
        std::map<std::pair<std::string_view, FontStyle>, float> known;
        OpenStyles styles;
        for (size_t i = 0; i < text_.Length(); ++i) {
            for (std::string_view tags = text_.TagsJustBefore(i); !tags.empty();
                 tags.remove_prefix(tags.find('>') + 1)) {
                styles.Apply(tags.substr(0, tags.find('>') + 1));
            }
            const auto style = static_cast<FontStyle>(static_cast<int>(settings_.fontStyle) | (styles.bold ? 1 : 0) |
                                                      (styles.italic ? 2 : 0));
            const auto [entry, isNew] = known.try_emplace({text_.CharacterAt(i), style});
            if (isNew) entry->second = Advance(text_.CharacterAt(i), style);
            widths_.push_back(entry->second);
        }
    }

    /// Measured before another character, since a space at the end of a line has no width.
    float Advance(std::string_view character, FontStyle style) const {
        TextSettings settings = settings_;
        settings.fontStyle = style;
        return TextGenerator::PreferredWidth(std::string(character) + "x", settings) -
               TextGenerator::PreferredWidth("x", settings);
    }

    /// What a row adds to the height of the rows above it.
    float RowHeight(size_t first, size_t end) const {
        std::string rows = "x\nx";
        for (size_t i = first; i < end; ++i) {
            if (text_.CharacterAt(i).starts_with("<quad")) rows += text_.CharacterAt(i);
        }
        return TextGenerator::PreferredHeight(rows, settings_) - oneRow_;
    }

    bool Fits(float more) const { return pageHeight_ + more - plainRow_ + oneRow_ <= settings_.extents.y; }

    bool IsWordCharacter(size_t index) const {
        const auto first = static_cast<unsigned char>(text_.CharacterAt(index).front());
        return first < 0x80 && (std::isalnum(first) || first == '_');
    }

    /// The word that crosses the edge moves down whole, unless it fills the row by itself.
    void WrapAt(size_t at) {
        size_t cut = at;
        while (cut > rowStart_ && IsWordCharacter(cut) && IsWordCharacter(cut - 1)) --cut;
        if (cut == rowStart_) cut = at;
        PlaceLine(cut);
        StartLine(cut);
        for (size_t i = cut; i <= at; ++i) rowWidth_ += widths_[i];
    }

    /// While there is room below, the line runs on past its break; the break that ends a page is dropped.
    void BreakAt(size_t at) {
        const float height = lineHeight_ + RowHeight(rowStart_, at);
        if (!Fits(height)) EndPage();
        if (Fits(height + plainRow_)) {
            lineHeight_ = height;
            rowStart_ = at + 1;
            rowWidth_ = 0;
            return;
        }
        PlaceLine(at);
        EndPage();
        StartLine(at + 1);
    }

    void StartLine(size_t at) {
        lineStart_ = rowStart_ = at;
        lineHeight_ = rowWidth_ = 0;
    }

    void PlaceLine(size_t end) {
        const float height = lineHeight_ + RowHeight(rowStart_, end);
        if (!Fits(height)) EndPage();
        page_ = (page_ ? std::move(*page_) + "\n" : "") + text_.Slice(lineStart_, end);
        pageHeight_ += height;
    }

    void EndPage() {
        if (page_) pages_.push_back(*std::exchange(page_, {}));
        pageHeight_ = 0;
    }

    const TaggedText text_;
    const TextSettings settings_;
    const float oneRow_, plainRow_;
    std::vector<float> widths_;

    // A line is placed as a whole; the breaks inside it part it into rows, and its height is that of the finished ones.
    size_t lineStart_ = 0, rowStart_ = 0;
    float lineHeight_ = 0, rowWidth_ = 0, pageHeight_ = 0;
    std::optional<std::string> page_;
    std::vector<std::string> pages_;
};

}  // namespace

std::vector<std::string> SplitIntoPages(std::string content, TextSettings settings) {
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    return Pager(std::move(content), settings).Run();
}

}  // namespace Velk
