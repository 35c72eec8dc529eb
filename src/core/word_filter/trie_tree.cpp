/*
 * Stores keywords as paths of numbered nodes and scans texts for them from left to right.
 * Normalising maps one unit to one unit, so matches are ranges of the text as given.
 */
#include "core/word_filter/trie_tree.h"

#include "core/word_filter/char_converter.h"

namespace Framework {

void TrieTree::AddKeyword(std::u16string_view keyword) {
    if (keyword.empty() || keyword.size() > kMaxKeywordLength) return;
    Node node = 0;
    for (const char16_t character : keyword) {
        // The next free index is offered and taken only for a new child: after "ab" makes nodes 1
        // and 2, "ac" reuses 1 and adds 3.
        node = children_.try_emplace(ChildKey(node, character), isLeaf_.size()).first->second;
        if (node == isLeaf_.size()) isLeaf_.push_back(false);
    }
    isLeaf_[node] = true;
}

const TrieMatchResult& TrieTree::Match(std::u16string_view text) {
    result_.clear();
    for (size_t start = 0; start < text.size();) {
        const size_t length = MatchRoot(text, start);
        if (length > 0) result_.push_back({start, length});
        // Goes on behind a match, which keeps matches apart, or one unit further when there is
        // none.
        start += std::max<size_t>(length, 1);
    }
    return result_;
}

std::optional<TrieTree::Node> TrieTree::GetChild(Node node, char16_t character) const {
    const auto child = children_.find(ChildKey(node, CharConverter::Convert(character)));
    return child == children_.end() ? std::nullopt : std::optional(child->second);
}

/// The length of the longest keyword on the path from `start`, or 0.
size_t TrieTree::MatchRoot(std::u16string_view text, size_t start) const {
    const std::optional root = GetChild(0, text[start]);
    if (!root) return 0;
    size_t length = 0;
    for (std::optional step = Step{start, *root}; step; step = FindNextValidStep(text, *step)) {
        // Deeper ends overwrite shorter ones: with "ab" and "abcd", the text "abcx" gives 2.
        if (isLeaf_[step->node]) length = step->position - start + 1;
    }
    return length;
}

// Greedy: the nearest character that continues a keyword wins, and a dead end is not retried.
std::optional<TrieTree::Step> TrieTree::FindNextValidStep(std::u16string_view text, Step from) const {
    // From position 4 this looks at 5, 6 and 7, hence at most two fillers. The text is never empty
    // here, so the subtraction cannot wrap.
    const size_t last = std::min(from.position + kMaxSkipNum, text.size() - 1);
    for (size_t position = from.position + 1; position <= last; ++position) {
        if (const std::optional child = GetChild(from.node, text[position])) return Step{position, *child};
    }
    return std::nullopt;
}

}  // namespace Framework
