#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "core/word_filter/trie_tree.h"
#include "platform/object/shared.h"

namespace Framework {

/// Checks and masks player-written text. Keywords must be in lower case, half-width and simplified.
class DirtyWordFilter : public Engine::Shared {
public:
    /// Kept for the scripts; word lists are always split into lines.
    char16_t SplitStr = u'\n';
    /// Stands for each UTF-16 unit of a match.
    char16_t ReplacementChar = u'*';

    /// Adds each line, untrimmed, as a keyword; one of more than 64 UTF-16 units is left out.
    void AddContent(std::string_view content);
    void AddKey(std::string_view word);

    /// Removes emoji and other characters above U+FFFF; gives whether what is left has a match, and that text.
    std::tuple<bool, std::string> CheckWithoutFilter(std::string_view word);
    /// Gives whether there is a match and, only then, the masked text.
    std::tuple<bool, std::optional<std::string>> Filter(std::string_view word);

private:
    TrieTree trie_;
};

}  // namespace Framework
