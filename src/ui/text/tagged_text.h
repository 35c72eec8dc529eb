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

    /// The characters from `first` up to but not including `end`, with every tag of the whole text in its place.
    std::string Slice(size_t first, size_t end) const;

private:
    struct Character {
        size_t begin, end;
        size_t tagsBefore;  ///< How much of `tags_` precedes it.
    };

    std::string text_, tags_;
    std::vector<Character> characters_;
};

}  // namespace Velk
