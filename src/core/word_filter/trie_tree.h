#pragma once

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
    /// The keyword is stored as it is while texts are normalised (see `CharConverter`): "AB" can never match.
    void AddKeyword(std::u16string_view keyword);

    /// The matches in text order; they do not overlap. The next call overwrites the result.
    const TrieMatchResult& Match(std::u16string_view text);

private:
    static constexpr size_t kMaxSkipNum = 3;

    struct TrieNode {
        bool isLeaf = false;  ///< A keyword ends here.
        std::unordered_map<char16_t, size_t> children;
    };

    struct Step {
        size_t position;
        const TrieNode* node;
    };

    const TrieNode* GetChild(const TrieNode& node, char16_t character) const;
    size_t MatchRoot(std::u16string_view text, size_t start) const;
    std::optional<Step> FindNextValidStep(std::u16string_view text, Step from) const;

    // Nodes name their children by index, so even a very long keyword is freed without recursion.
    std::vector<TrieNode> nodes_{1};
    TrieMatchResult result_;
};

}  // namespace Framework
