#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace Engine {

/// One match of a pattern. It views the text that was searched; offsets are in bytes.
struct PatternMatch {
    size_t begin = 0;
    size_t end = 0;
    /// The whole match, then each group. A group that took no part is empty.
    std::vector<std::string_view> groups;
};

/// A regular expression over UTF-8, in RE2's dialect: matching takes linear time, whatever the pattern.
/// Start the expression with "(?s)" to let a dot match a line break. Cheap to copy; any thread may use it.
class Pattern {
public:
    /// Raises an error if the expression is not valid.
    explicit Pattern(std::string_view expression);

    bool IsFoundIn(std::string_view text) const;
    /// The first match that begins at or after byte `from`.
    std::optional<PatternMatch> Find(std::string_view text, size_t from = 0) const;
    /// Every match from left to right, without overlaps.
    std::vector<PatternMatch> FindAll(std::string_view text) const;

private:
    std::shared_ptr<const re2::RE2> compiled_;
};

}  // namespace Engine
