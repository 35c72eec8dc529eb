/*
 * Gathers the documentation comments of types and namespaces from header text without parsing C++
 * in full. Headers are found and sorted, then each is split into lines for a reader of its own.
 * That reader holds the comment lines met so far, files them under the qualified name when a
 * declaration follows, and tracks nesting by brace depth. The map of comments is shared by all the
 * headers, while scopes and depth start afresh for each.
 */
#include "api_reference/class_comments.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace ApiReference {

namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The name that a declaration of a class, struct or enumeration gives, or empty for other lines and for forward
/// declarations.
std::string DeclaredName(std::string_view line) {
    // The longer keywords come first: were "enum " tried before "enum class ", `enum class Mode`
    // would give the name "class".
    for (const std::string_view keyword : {"enum class ", "enum struct ", "class ", "struct ", "enum "}) {
        if (!line.starts_with(keyword)) continue;
        const std::string_view rest = line.substr(keyword.size());
        const auto end = std::ranges::find_if_not(rest, IsNameCharacter);
        // A brace on the line tells `struct P { int x; };`, a definition, from `struct P;`.
        const bool forward = line.ends_with(';') && line.find('{') == line.npos;
        if (forward || end == rest.begin()) return {};
        return std::string(rest.begin(), end);
    }
    return {};
}

/// The braces of a line that are code, not text or comment.
std::string BracesOf(std::string_view line) {
    std::string braces;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            // Skips the escaped character, so that `\"` does not end the text.
            if (c == '\\') ++i;
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (line.substr(i).starts_with("//")) {
            break;
        } else if (c == '{' || c == '}') {
            braces += c;
        }
    }
    return braces;
}

/// Walks a header line by line, keeping the namespaces and classes that enclose each line by counting braces.
class HeaderReader {
public:
    explicit HeaderReader(ClassComments& comments) : comments_(comments) {}

    void Read(std::string_view rawLine) {
        const std::string_view line = rawLine.substr(std::min(rawLine.find_first_not_of(' '), rawLine.size()));
        if (line.starts_with("///") && !line.starts_with("///<")) return AddCommentLine(line.substr(3));
        // Returns before the comment is cleared, so one above a template still reaches the class
        // below it.
        if (line.starts_with("template <") || line.starts_with("requires ")) return;
        if (line.starts_with("namespace ") && line.find('{') != line.npos) {
            Open(Dotted(line.substr(10, line.find(" {") - 10)));
        } else if (const std::string name = DeclaredName(line); !name.empty()) {
            Open(name);
        } else if (line.find(';') != line.npos) {
            pending_.clear();
        }
        // Any other line, even a blank one, parts a comment from what comes later.
        comment_.clear();
        // Runs after Open, so that a brace on the declaration's own line already finds its name
        // pending.
        for (const char brace : BracesOf(line)) brace == '{' ? Enter() : Leave();
    }

private:
    struct Scope {
        std::string name;
        int depth;  ///< Of the braces inside it.
    };

    static std::string Dotted(std::string_view qualified) {
        std::string dotted(qualified);
        for (size_t at; (at = dotted.find("::")) != dotted.npos;) dotted.replace(at, 2, ".");
        return dotted;
    }

    void AddCommentLine(std::string_view text) {
        if (text.starts_with(' ')) text.remove_prefix(1);
        // Empty lines before the first text are dropped; later ones stay as paragraph breaks.
        comment_ += comment_.empty() && text.empty() ? "" : std::string(text) + "\n";
    }

    /// The declaration's scope begins at its next opening brace; one without a body never opens.
    void Open(const std::string& name) {
        std::string qualified;
        for (const Scope& scope : scopes_) qualified += scope.name + ".";
        qualified += name;
        while (comment_.ends_with("\n\n")) comment_.pop_back();
        if (!comment_.empty()) comments_.try_emplace(qualified, comment_);
        pending_ = name;
    }

    void Enter() {
        ++depth_;
        // With no name pending, as at a function's body, only the depth grows.
        if (!pending_.empty()) scopes_.push_back({std::exchange(pending_, {}), depth_});
    }

    void Leave() {
        // Compared before the depth drops: a class opened at depth 2 outlives the brace that
        // closes a method's body at depth 3.
        if (!scopes_.empty() && scopes_.back().depth == depth_) scopes_.pop_back();
        --depth_;
    }

    ClassComments& comments_;
    std::vector<Scope> scopes_;
    std::string comment_, pending_;
    int depth_ = 0;
};

}  // namespace

void AddClassComments(std::string_view header, ClassComments& comments) {
    HeaderReader reader(comments);
    for (size_t start = 0; start < header.size();) {
        // A last line without a newline ends at the text's end, and `start` then passes the size
        // and stops the loop.
        const size_t end = std::min(header.find('\n', start), header.size());
        reader.Read(header.substr(start, end - start));
        start = end + 1;
    }
}

ClassComments ReadClassComments(const std::filesystem::path& sourceRoot) {
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
        if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes the comment that wins for a repeated
    // name the same on each run.
    std::ranges::sort(headers);
    ClassComments comments;
    for (const auto& header : headers) {
        std::ostringstream text;
        text << std::ifstream(header).rdbuf();
        AddClassComments(text.str(), comments);
    }
    return comments;
}

}  // namespace ApiReference
