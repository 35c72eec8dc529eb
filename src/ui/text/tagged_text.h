#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk {

/// A rich text taken apart into what shows and the tags between, so that any stretch of it can be cut out as
/// well-formed markup. Every "<" with a later ">" makes a tag; an unclosed "<" is text.
class TaggedText {
public:
    TaggedText() = default;
    /// `isUnseen` is asked about each tag in order; one that it refuses counts as a single character.
    explicit TaggedText(std::string text, const std::function<bool(std::string_view tag)>& isUnseen = {});

    const std::string& Whole() const { return text_; }
    size_t Length() const { return characters_.size(); }
    std::string_view CharacterAt(size_t index) const;
    /// The tags between that character and the one before it.
    std::string_view TagsJustBefore(size_t index) const;
    /// How many tags come before that character; `Length()` stands for the end of the text.
    size_t TagCountBefore(size_t index) const;

    /// The characters from `first` up to but not including `end`, with every tag of the whole text in its place.
    std::string Slice(size_t first, size_t end) const;
    /// The characters from `first` up to but not including `end` and the tags between them, as they stand in the text.
    std::string_view Span(size_t first, size_t end) const;

private:
    struct Character {
        size_t begin, end;
        size_t tagsBefore;      ///< How much of `tags_` precedes it.
        size_t tagCountBefore;  ///< How many tags precede it.
    };

    std::string text_, tags_;
    std::vector<Character> characters_;
    size_t tagCount_ = 0;
};

}  // namespace Velk
