/*
 * Parses a rich text once into characters, each with its byte range and the amount of tag text
 * before it, so that later cuts are plain substring work. Accepted tags are also joined in tags_,
 * where those prefix lengths point. Apart from TagCountBefore, the methods expect indices within
 * Length().
 */
#include "ui/text/tagged_text.h"

#include "platform/text/utf8.h"

namespace Velk {

TaggedText::TaggedText(std::string text, const std::function<bool(std::string_view)>& isUnseen)
    : text_(std::move(text)) {
    const std::string_view whole = text_;
    const size_t lastClose = whole.rfind('>');
    for (size_t offset = 0; offset < whole.size();) {
        const size_t begin = offset;
        // A later ">" is certain here, so the find below cannot fail. In "a<b>c<" the first "<"
        // opens a tag and the last one is a character.
        const bool isTag = whole[begin] == '<' && lastClose != whole.npos && begin < lastClose;
        if (isTag) {
            offset = whole.find('>', begin) + 1;
        } else {
            Engine::Utf8::DecodeNext(whole, offset);
        }
        const std::string_view piece = whole.substr(begin, offset - begin);
        // The piece is a view into text_; a callback that keeps it relies on this object staying
        // in place.
        if (isTag && (!isUnseen || isUnseen(piece))) {
            tags_ += piece;
            ++tagCount_;
        } else {
            characters_.push_back({begin, offset, tags_.size(), tagCount_});
        }
    }
}

std::string_view TaggedText::CharacterAt(size_t index) const {
    return std::string_view(text_).substr(characters_[index].begin, characters_[index].end - characters_[index].begin);
}

std::string_view TaggedText::TagsJustBefore(size_t index) const {
    const size_t from = index == 0 ? 0 : characters_[index - 1].tagsBefore;
    return std::string_view(tags_).substr(from, characters_[index].tagsBefore - from);
}

size_t TaggedText::TagCountBefore(size_t index) const {
    return index < characters_.size() ? characters_[index].tagCountBefore : tagCount_;
}

std::string TaggedText::Slice(size_t first, size_t end) const {
    if (first >= end) return tags_;
    // For "<b>abc</b>", Slice(1, 2) joins "<b>", "b" and "</b>". Span stops at its last character,
    // so no tag appears twice.
    return tags_.substr(0, characters_[first].tagsBefore)
        .append(Span(first, end))
        .append(tags_, characters_[end - 1].tagsBefore);
}

std::string_view TaggedText::Span(size_t first, size_t end) const {
    if (first >= end) return {};
    return std::string_view(text_).substr(characters_[first].begin,
                                          characters_[end - 1].end - characters_[first].begin);
}

}  // namespace Velk
