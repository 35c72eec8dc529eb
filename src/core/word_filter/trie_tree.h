#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Framework {

/// A range of a text, in UTF-16 units, with the filler characters inside it.
struct TrieMatch {
    size_t start;
    size_t length;
};

using TrieMatchResult = std::vector<TrieMatch>;

/// Finds keywords in a text, allowing up to two filler characters between one character of a keyword and the next.
class TrieTree {
public:
    /// Each start of a text walks the keywords that it begins, so a check takes a time that grows with the text's
    /// length times the longest keyword's; no word is nearly this long.
    static constexpr size_t kMaxKeywordLength = 64;

    /// The keyword is stored as it is while texts are normalised (see `CharConverter`): "AB" can never match. One of
    /// more than `kMaxKeywordLength` UTF-16 units, such as a whole list that lost its line breaks, is not kept.
    void AddKeyword(std::u16string_view keyword);

    /// The matches in text order; they do not overlap. The next call overwrites the result.
    const TrieMatchResult& Match(std::u16string_view text);

private:
    static constexpr size_t kMaxSkipNum = 3;

    /// A node's index; the root is 0.
    using Node = size_t;

    struct Step {
        size_t position;
        Node node;
    };

    /// The child of `node` for the text's `character`, once normalised.
    std::optional<Node> GetChild(Node node, char16_t character) const;
    size_t MatchRoot(std::u16string_view text, size_t start) const;
    std::optional<Step> FindNextValidStep(std::u16string_view text, Step from) const;
    static uint64_t ChildKey(Node node, char16_t character) { return uint64_t{node} << 16 | character; }

    // One table holds the children of every node, by the node and the character, where a table in each node would
    // take some 200 bytes for each character of a keyword. Nodes are indices, so that even a very long keyword is
    // freed without recursion.
    std::unordered_map<uint64_t, Node> children_;
    std::vector<bool> isLeaf_ = {false};  ///< By node: a keyword ends there.
    TrieMatchResult result_;
};

}  // namespace Framework
