/*
 * Wraps a compiled RE2 expression and turns its raw groups into byte offsets and views of the
 * searched text. `FindAll` is a loop over `Find` that resumes where the last match ended, and the
 * compiled expression is only read after construction.
 */
#include "platform/text/pattern.h"

#include <re2/re2.h>

#include "platform/diagnostics/error.h"
#include "platform/text/utf8.h"

namespace Engine {

Pattern::Pattern(std::string_view expression) : compiled_(std::make_shared<RE2>(expression, RE2::Quiet)) {
    if (!compiled_->ok()) throw Error("invalid pattern \"{}\": {}", expression, compiled_->error());
}

bool Pattern::IsFoundIn(std::string_view text) const {
    return RE2::PartialMatch(text, *compiled_);
}

// Passes the whole text with a start offset, not a cut-off tail, so that anchors and word
// boundaries still see what stands before `from`.
std::optional<PatternMatch> Pattern::Find(std::string_view text, size_t from) const {
    if (from > text.size()) return std::nullopt;
    const int groupCount = 1 + compiled_->NumberOfCapturingGroups();
    std::vector<re2::StringPiece> groups(groupCount);
    if (!compiled_->Match(text, from, text.size(), RE2::UNANCHORED, groups.data(), groupCount)) return std::nullopt;

    const size_t begin = groups[0].data() - text.data();
    PatternMatch match{.begin = begin, .end = begin + groups[0].size()};
    for (const auto& group : groups) match.groups.emplace_back(group.data(), group.size());
    return match;
}

std::vector<PatternMatch> Pattern::FindAll(std::string_view text) const {
    std::vector<PatternMatch> matches;
    size_t from = 0;
    while (auto match = Find(text, from)) {
        from = match->end;
        matches.push_back(std::move(*match));
        if (matches.back().begin != from) continue;
        // An empty match would be found again at the same place.
        if (from == text.size()) break;
        // Steps over a whole character, so the search does not resume inside a multi-byte one:
        // "x*" in "ab" matches emptily at 0, 1 and 2.
        Utf8::DecodeNext(text, from);
    }
    return matches;
}

}  // namespace Engine
