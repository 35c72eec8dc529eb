/*
 * Converts UTF-8 text to UTF-16 for the keyword trie and back. Checking removes characters above
 * U+FFFF before it matches, while filtering matches the text as given, where such a character
 * takes up two filler places.
 */
#include "core/word_filter/dirty_word_filter.h"

#include "core/text/string_util.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Framework {

using namespace Engine;

void DirtyWordFilter::AddContent(std::string_view content) {
    for (const std::string& line : Strings::SplitLines(content)) AddKey(line);
}

void DirtyWordFilter::AddKey(std::string_view word) {
    trie_.AddKeyword(Utf8::ToUtf16(word));
}

std::tuple<bool, std::string> DirtyWordFilter::CheckWithoutFilter(std::string_view word) {
    const std::string cleaned = StringUtil::removeNonBmpUnicode(word);
    return {!trie_.Match(Utf8::ToUtf16(cleaned)).empty(), cleaned};
}

std::tuple<bool, std::optional<std::string>> DirtyWordFilter::Filter(std::string_view word) {
    std::u16string units = Utf8::ToUtf16(word);
    const TrieMatchResult& matches = trie_.Match(units);
    if (matches.empty()) return {false, std::nullopt};
    // Replacing unit for unit keeps the length, so later starts stay valid. Fillers are masked
    // too: with the keyword "ab", "xa-bz" becomes "x***z".
    for (const auto& [start, length] : matches) units.replace(start, length, length, ReplacementChar);
    return {true, Utf8::FromUtf16(units)};
}

}  // namespace Framework
