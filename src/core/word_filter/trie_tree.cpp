#include "core/word_filter/trie_tree.h"

#include "core/word_filter/char_converter.h"

namespace Framework {

void TrieTree::AddKeyword(std::u16string_view keyword) {
    if (keyword.empty()) return;
    size_t node = 0;
    for (const char16_t character : keyword) {
        node = nodes_[node].children.try_emplace(character, nodes_.size()).first->second;
        if (node == nodes_.size()) nodes_.emplace_back();
    }
    nodes_[node].isLeaf = true;
}

const TrieMatchResult& TrieTree::Match(std::u16string_view text) {
    result_.clear();
    for (size_t start = 0; start < text.size();) {
        const size_t length = MatchRoot(text, start);
        if (length > 0) result_.push_back({start, length});
        start += std::max<size_t>(length, 1);
    }
    return result_;
}

const TrieTree::TrieNode* TrieTree::GetChild(const TrieNode& node, char16_t character) const {
    const auto child = node.children.find(CharConverter::Convert(character));
    return child == node.children.end() ? nullptr : &nodes_[child->second];
}

/// The length of the longest keyword on the path from `start`, or 0.
size_t TrieTree::MatchRoot(std::u16string_view text, size_t start) const {
    const TrieNode* root = GetChild(nodes_.front(), text[start]);
    if (!root) return 0;
    size_t length = 0;
    for (std::optional step = Step{start, root}; step; step = FindNextValidStep(text, *step)) {
        if (step->node->isLeaf) length = step->position - start + 1;
    }
    return length;
}

// Greedy: the nearest character that continues a keyword wins, and a dead end is not retried.
std::optional<TrieTree::Step> TrieTree::FindNextValidStep(std::u16string_view text, Step from) const {
    const size_t last = std::min(from.position + kMaxSkipNum, text.size() - 1);
    for (size_t position = from.position + 1; position <= last; ++position) {
        if (const TrieNode* child = GetChild(*from.node, text[position])) return Step{position, child};
    }
    return std::nullopt;
}

}  // namespace Framework
