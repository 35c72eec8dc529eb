#include "ui/text/text_pager.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/fonts/text_generator.h"
#include "ui/text/tagged_text.h"

namespace Velk {

using namespace Engine;

namespace {

/// Whether the text generator shows a tag as it stands, rather than reading it as markup.
bool ShowsAsText(std::string_view tag) {
    constexpr std::string_view kMarkup[] = {"<b>", "</b>", "<i>", "</i>", "</color>"};
    return !tag.starts_with("<color=") && std::ranges::find(kMarkup, tag) == std::end(kMarkup);
}

/// The tags of a rich text that open and close a scope, paired as the text generator pairs its own: a closing tag ends
/// the latest open tag of its name. A tag that pairs with nothing, or that takes room, stays in the text as a
/// character.
class TagScopes {
public:
    /// Every line reopens the tags open at its start and closes them at its end, so thousands of unclosed ones, or a
    /// few long ones, would make every line of a character as long as they are.
    static constexpr size_t kMaxOpen = 16, kMaxOpenBytes = 1024;
    static constexpr size_t kNone = -1;

    struct Tag {
        std::string_view text, name;
        bool closes = false;
        size_t partner = kNone;  ///< The other tag of its pair; none for an opening tag that is never closed.
    };

    /// Asked about each tag in order; true when it opens or closes a scope.
    bool Read(std::string_view tag) {
        const bool closes = tag.starts_with("</");
        const std::string_view name =
            closes ? tag.substr(2, tag.size() - 3) : tag.substr(1, tag.find_first_of(" =>") - 1);
        if (name.empty() || name.find('<') != name.npos) return false;
        return closes ? Close(tag, name) : Open(tag, name);
    }

    const std::vector<Tag>& Tags() const { return tags_; }

private:
    bool Open(std::string_view tag, std::string_view name) {
        if (tag.ends_with("/>") || name == "quad" || unclosed_.size() == kMaxOpen) return false;
        if (openBytes_ + ReopenedBytes(tag, name) > kMaxOpenBytes) return false;
        openBytes_ += ReopenedBytes(tag, name);
        unclosed_.push_back(tags_.size());
        tags_.push_back({tag, name});
        return true;
    }

    /// What a line that the scope spans adds: the tag reopened, and its closing tag.
    static size_t ReopenedBytes(std::string_view tag, std::string_view name) { return tag.size() + name.size() + 3; }

    bool Close(std::string_view tag, std::string_view name) {
        const auto opener =
            std::find_if(unclosed_.rbegin(), unclosed_.rend(), [&](size_t i) { return tags_[i].name == name; });
        if (opener == unclosed_.rend()) return false;
        tags_[*opener].partner = tags_.size();
        tags_.push_back({tag, name, true, *opener});
        openBytes_ -= ReopenedBytes(tags_[*opener].text, name);
        unclosed_.erase(std::next(opener).base());
        return true;
    }

    std::vector<Tag> tags_;
    std::vector<size_t> unclosed_;
    size_t openBytes_ = 0;
};

/// The scopes open at a point of the text, followed forward only.
class OpenScopes {
public:
    explicit OpenScopes(const TagScopes& scopes) : tags_(scopes.Tags()) {}

    /// Applies the tags up to the first `tagCount`.
    void MoveTo(size_t tagCount) {
        for (; applied_ < tagCount; ++applied_) {
            const TagScopes::Tag& tag = tags_[applied_];
            if (tag.closes) {
                open_.erase(std::find(open_.begin(), open_.end(), tag.partner));
            } else {
                open_.push_back(applied_);
            }
        }
    }

    bool Has(std::string_view tag) const {
        return std::any_of(open_.begin(), open_.end(), [&](size_t i) { return tags_[i].text == tag; });
    }

    std::string Openers() const {
        std::string text;
        for (const size_t i : open_) text += tags_[i].text;
        return text;
    }

    /// The closing tags, innermost first, of the open scopes that the text closes later on.
    std::string Closers() const {
        std::string text;
        for (auto i = open_.rbegin(); i != open_.rend(); ++i) {
            if (tags_[*i].partner != TagScopes::kNone) text += tags_[tags_[*i].partner].text;
        }
        return text;
    }

private:
    const std::vector<TagScopes::Tag>& tags_;
    std::vector<size_t> open_;
    size_t applied_ = 0;
};

/// Each different character is measured once, and heights add up row by row, so the time is linear in the text.
class Pager {
public:
    Pager(std::string content, const TextSettings& settings)
        : text_(std::move(content),
                [this, rich = settings.richText](std::string_view tag) { return rich && scopes_.Read(tag); }),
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
    /// A tag that the text generator shows as it stands takes its room there, counted with the character after it.
    /// The copies that later lines reopen are not counted: a text that reads such a tag, as a link text does, shows
    /// none of them.
    void MeasureWidths() {
        std::map<std::pair<std::string_view, FontStyle>, float> known;
        const auto width = [&](std::string_view piece, FontStyle style) {
            const auto [entry, isNew] = known.try_emplace({piece, style});
            if (isNew) entry->second = Advance(piece, style);
            return entry->second;
        };
        OpenScopes styles(scopes_);
        for (size_t i = 0; i < text_.Length(); ++i) {
            const size_t firstTag = i == 0 ? 0 : text_.TagCountBefore(i - 1);
            styles.MoveTo(text_.TagCountBefore(i));
            const auto style = static_cast<FontStyle>(static_cast<int>(settings_.fontStyle) |
                                                      (styles.Has("<b>") ? 1 : 0) | (styles.Has("<i>") ? 2 : 0));
            float shown = width(text_.CharacterAt(i), style);
            for (size_t tag = firstTag; tag < text_.TagCountBefore(i); ++tag) {
                const std::string_view text = scopes_.Tags()[tag].text;
                if (ShowsAsText(text)) shown += width(text, style);
            }
            widths_.push_back(shown);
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
        page_ = (page_ ? std::move(*page_) + "\n" : "") + Line(lineStart_, end);
        pageHeight_ += height;
    }

    /// The characters from `first` up to `end` as well-formed markup: the scopes open at its start are reopened and
    /// those still open at its end are closed. Lines are cut in order, so one walk over the tags serves them all.
    std::string Line(size_t first, size_t end) {
        if (first >= end) return {};
        lineScopes_.MoveTo(text_.TagCountBefore(first));
        std::string line = lineScopes_.Openers().append(text_.Span(first, end));
        lineScopes_.MoveTo(text_.TagCountBefore(end - 1));
        return line.append(lineScopes_.Closers());
    }

    void EndPage() {
        if (page_) pages_.push_back(*std::exchange(page_, {}));
        pageHeight_ = 0;
    }

    TagScopes scopes_;  // Filled while the text is taken apart, so it comes first.
    const TaggedText text_;
    OpenScopes lineScopes_{scopes_};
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
