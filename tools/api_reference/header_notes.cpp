#include "api_reference/header_notes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace ApiReference {

namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string Dotted(std::string_view qualified) {
    std::string dotted(qualified);
    for (size_t at; (at = dotted.find("::")) != dotted.npos;) dotted.replace(at, 2, ".");
    return dotted;
}

std::string_view Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == text.npos) return {};
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

/// The identifier that ends the text, or empty.
std::string_view LastName(std::string_view text) {
    text = Trimmed(text);
    const auto start = std::find_if_not(text.rbegin(), text.rend(), IsNameCharacter).base();
    return text.substr(static_cast<size_t>(start - text.begin()));
}

enum class ScopeKind { Namespace, Class, Enum };

struct Declared {
    std::string name;
    ScopeKind kind;
    std::string base;  ///< Dotted; empty when the line names none.
};

/// The first base that the text after a class's name gives: ": public Engine::Component, ..." or ": Shared {".
std::string BaseOf(std::string_view rest) {
    rest = Trimmed(rest);
    if (rest.starts_with("final")) rest = Trimmed(rest.substr(5));
    if (!rest.starts_with(':') || rest.starts_with("::")) return {};
    rest = Trimmed(rest.substr(1));
    for (const std::string_view word : {"public ", "protected ", "private ", "virtual "}) {
        if (rest.starts_with(word)) rest = Trimmed(rest.substr(word.size()));
    }
    const auto end = std::ranges::find_if(rest, [](char c) { return !IsNameCharacter(c) && c != ':'; });
    return Dotted(rest.substr(0, static_cast<size_t>(end - rest.begin())));
}

/// What a declaration of a class, struct or enumeration names, or an empty name for other lines and for forward
/// declarations.
Declared DeclaredName(std::string_view line) {
    constexpr std::array<std::pair<std::string_view, ScopeKind>, 5> kKeywords = {{{"enum class ", ScopeKind::Enum},
                                                                                  {"enum struct ", ScopeKind::Enum},
                                                                                  {"class ", ScopeKind::Class},
                                                                                  {"struct ", ScopeKind::Class},
                                                                                  {"enum ", ScopeKind::Enum}}};
    for (const auto& [keyword, kind] : kKeywords) {
        if (!line.starts_with(keyword)) continue;
        std::string_view rest = line.substr(keyword.size());
        // "class alignas(64) Name" names the class after its alignment.
        if (rest.starts_with("alignas(")) rest = Trimmed(rest.substr(std::min(rest.find(')') + 1, rest.size())));
        const auto end = std::ranges::find_if_not(rest, IsNameCharacter);
        const bool forward = line.ends_with(';') && line.find('{') == line.npos;
        if (forward || end == rest.begin()) return {};
        const auto length = static_cast<size_t>(end - rest.begin());
        return {std::string(rest.substr(0, length)), kind, kind == ScopeKind::Class ? BaseOf(rest.substr(length)) : ""};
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

/// The parts of a parameter list, split at the commas outside brackets.
std::vector<std::string_view> SplitParameters(std::string_view list) {
    std::vector<std::string_view> parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (c == '(' || c == '<' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '>' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(list.substr(start, i - start));
            start = i + 1;
        }
    }
    if (!Trimmed(list.substr(start)).empty()) parts.push_back(list.substr(start));
    return parts;
}

/// Where the bracket that opens at `open` closes, or npos.
size_t Closing(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return text.npos;
}

/// Where a declaration ends: at a semicolon or the brace of a body, outside its parameters.
size_t EndOfStatement(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')') --depth;
        if ((text[i] == ';' || text[i] == '{') && depth == 0) return i;
    }
    return text.npos;
}

/// A parameter's name: the last word of its declaration, less any default, where there is more than the type.
std::string ParameterName(std::string_view parameter) {
    parameter = Trimmed(parameter.substr(0, parameter.find('=')));
    // A parameter that its function does not use keeps its name in a comment: `Any /*fileName*/`.
    if (parameter.ends_with("*/") && parameter.find("/*") != parameter.npos) {
        const std::string_view named = Trimmed(parameter.substr(parameter.rfind("/*") + 2));
        const std::string_view name = named.substr(0, named.size() - 2);
        if (!name.empty() && std::ranges::all_of(name, IsNameCharacter)) return std::string(name);
    }
    const std::string_view name = LastName(parameter);
    constexpr std::array<std::string_view, 10> kTypeWords = {"int",   "float", "double", "bool",     "char",
                                                             "short", "long",  "auto",   "unsigned", "signed"};
    const bool typeOnly = name.size() == parameter.size() || std::ranges::find(kTypeWords, name) != kTypeWords.end();
    const char before = parameter.size() > name.size() ? parameter[parameter.size() - name.size() - 1] : ' ';
    if (name.empty() || typeOnly || (before != ' ' && before != '*' && before != '&')) return {};
    return std::string(name);
}

/// Walks a header line by line, keeping the namespaces and classes that enclose each line by counting braces.
class HeaderReader {
public:
    explicit HeaderReader(HeaderNotes& notes) : notes_(notes) {}

    void Read(std::string_view rawLine) {
        const std::string_view line = Trimmed(rawLine);
        if (line.starts_with("///") && !line.starts_with("///<")) return AddCommentLine(line.substr(3));
        if (line.starts_with("template <") || line.starts_with("requires ")) return;
        const size_t trailingAt = line.find("///<");
        const std::string_view code = Trimmed(line.substr(0, trailingAt));
        const std::string trailing(trailingAt == line.npos ? "" : Trimmed(line.substr(trailingAt + 4)));
        const bool inBody = (scopes_.empty() ? depth_ == 0 : scopes_.back().depth == depth_) && !opening_;
        if (line.starts_with("namespace {")) {
            Open({"", ScopeKind::Namespace, ""});
        } else if (line.starts_with("namespace ") && line.find('{') != line.npos) {
            Open({Dotted(line.substr(10, line.find(" {") - 10)), ScopeKind::Namespace, ""});
        } else if (const Declared declared = DeclaredName(line); !declared.name.empty()) {
            Open(declared);
        } else if (opening_ && code.starts_with(':')) {
            if (const std::string base = BaseOf(code); !base.empty())
                notes_.bases.try_emplace(Qualified(pending_), base);
        } else if (inBody && !scopes_.empty() && scopes_.back().kind == ScopeKind::Enum) {
            AddEnumerator(code, trailing);
        } else if (inBody) {
            AddMemberLine(code, trailing);
        } else if (line.find(';') != line.npos) {
            pending_.clear();
            opening_ = false;
        }
        comment_.clear();
        for (const char brace : BracesOf(line)) brace == '{' ? Enter() : Leave();
    }

private:
    struct Scope {
        std::string name;
        ScopeKind kind;
        int depth;  ///< Of the braces inside it.
    };

    bool InNamespace() const { return scopes_.empty() || scopes_.back().kind == ScopeKind::Namespace; }

    /// The name of the innermost scope, qualified.
    std::string Enclosing() const {
        std::string qualified = Qualified({});
        if (!qualified.empty()) qualified.pop_back();
        return qualified;
    }

    /// An anonymous namespace adds nothing to the name.
    std::string Qualified(const std::string& name) const {
        std::string qualified;
        for (const Scope& scope : scopes_) qualified += scope.name.empty() ? "" : scope.name + ".";
        return qualified + name;
    }

    static std::string Joined(std::string comment) {
        while (comment.ends_with("\n\n")) comment.pop_back();
        return comment;
    }

    void AddCommentLine(std::string_view text) {
        if (text.starts_with(' ')) text.remove_prefix(1);
        comment_ += comment_.empty() && text.empty() ? "" : std::string(text) + "\n";
    }

    /// Of a class's member or enumerator; a namespace's functions give only their parameters' names.
    void AddComment(const std::string& name, const std::string& above, const std::string& trailing) {
        if (InNamespace()) return;
        const std::string comment = above.empty() ? (trailing.empty() ? "" : trailing + "\n") : Joined(above);
        if (!comment.empty()) notes_.comments.try_emplace(Qualified(name), comment);
    }

    /// An enumerator stands at the start of its line.
    void AddEnumerator(std::string_view code, const std::string& trailing) {
        const auto end = std::ranges::find_if_not(code, IsNameCharacter);
        const std::string name(code.begin(), end);
        if (!name.empty()) AddComment(name, comment_, trailing);
    }

    /// A member's declaration may run over several lines; it ends at a semicolon or at the brace of a body.
    void AddMemberLine(std::string_view code, const std::string& trailing) {
        for (const std::string_view access : {"public:", "protected:", "private:"}) {
            if (code.starts_with(access)) return;
        }
        if (code.empty() && statement_.empty()) return;
        if (statement_.empty()) statementComment_ = comment_;
        if (!trailing.empty()) statementTrailing_ = trailing;
        statement_ += std::string(code) + " ";
        const size_t end = EndOfStatement(statement_);
        if (end == statement_.npos) return;
        AddMember(std::string_view(statement_).substr(0, end));
        statement_.clear();
        statementComment_.clear();
        statementTrailing_.clear();
    }

    void AddMember(std::string_view declaration) {
        if (declaration.starts_with("using ") || declaration.starts_with("friend ") ||
            declaration.find("operator") != declaration.npos)
            return;
        // The parameters open at the first bracket outside a template's arguments.
        int angles = 0;
        size_t open = declaration.npos;
        for (size_t i = 0; i < declaration.size() && open == declaration.npos; ++i) {
            if (declaration[i] == '<') ++angles;
            if (declaration[i] == '>') --angles;
            if (declaration[i] == '(' && angles == 0) open = i;
        }
        // A data member may be set by a call: "Vector3 up = Vector3(0, 1, 0);".
        const size_t assigned = declaration.find('=');
        if (open == declaration.npos ||
            (assigned < open && declaration.substr(0, assigned).find('<') == declaration.npos))
            return AddFields(declaration);
        const std::string name(LastName(declaration.substr(0, open)));
        const size_t close = Closing(declaration, open);
        if (name.empty() || close == declaration.npos) return;
        AddComment(name, statementComment_, statementTrailing_);
        std::vector<std::string> names;
        for (const std::string_view parameter : SplitParameters(declaration.substr(open + 1, close - open - 1)))
            names.push_back(ParameterName(parameter));
        if (names.size() == 1 && Trimmed(declaration.substr(open + 1, close - open - 1)) == "void") names.clear();
        notes_.parameters[Qualified(name)].push_back(std::move(names));
    }

    /// One declaration may name several data members: "float x = 0, y = 0;".
    void AddFields(std::string_view declaration) {
        const bool isData = !InNamespace() && !declaration.starts_with("static ") &&
                            !declaration.starts_with("inline ") && !declaration.starts_with("constexpr ");
        bool first = true;
        std::string type;
        for (const std::string_view part : SplitParameters(declaration)) {
            const size_t nameEnd = part.find_first_of("=[{");
            const std::string_view declarator = Trimmed(part.substr(0, nameEnd));
            const std::string name(LastName(declarator));
            if (name.empty()) continue;
            if (first) AddComment(name, statementComment_, statementTrailing_);
            if (first) type = Trimmed(declarator.substr(0, declarator.size() - name.size()));
            if (isData) notes_.fields[Enclosing()].push_back(name);
            // A member of a plain type, "TextSettings style_", whose own members the class's properties may read.
            const bool plainType =
                !type.empty() && std::ranges::all_of(type, [](char c) { return IsNameCharacter(c) || c == ':'; });
            if (isData && plainType) notes_.memberTypes.try_emplace(Qualified(name), Dotted(type));
            if (isData && nameEnd != part.npos && part[nameEnd] != '[') {
                const std::string_view initial = part[nameEnd] == '=' ? part.substr(nameEnd + 1) : part.substr(nameEnd);
                notes_.initials.try_emplace(Qualified(name), Trimmed(initial));
            }
            first = false;
        }
    }

    /// The declaration's scope begins at its next opening brace; one without a body never opens.
    void Open(const Declared& declared) {
        const std::string qualified = Qualified(declared.name);
        const std::string comment = Joined(comment_);
        if (!comment.empty()) notes_.comments.try_emplace(qualified, comment);
        if (!declared.base.empty()) notes_.bases.try_emplace(qualified, declared.base);
        pending_ = declared.name;
        pendingKind_ = declared.kind;
        opening_ = true;
        statement_.clear();
    }

    void Enter() {
        ++depth_;
        if (opening_) scopes_.push_back({std::exchange(pending_, {}), pendingKind_, depth_});
        opening_ = false;
    }

    void Leave() {
        if (!scopes_.empty() && scopes_.back().depth == depth_) scopes_.pop_back();
        --depth_;
    }

    HeaderNotes& notes_;
    std::vector<Scope> scopes_;
    std::string comment_, pending_;
    ScopeKind pendingKind_ = ScopeKind::Namespace;
    bool opening_ = false;  ///< A declaration waits for its brace; `pending_` names it, and is empty for none.
    std::string statement_, statementComment_, statementTrailing_;  ///< Of the member being read.
    int depth_ = 0;
};

/// The quoted text that starts at `at`, or empty.
std::string_view QuotedAt(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] != '"') return {};
    const size_t end = text.find('"', at + 1);
    return end == text.npos ? std::string_view() : text.substr(at + 1, end - at - 1);
}

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

/// A member's name as a declaration gives it at `at`: a quoted text, or texts and variables joined by "+", which
/// stand for a family of names, as `"Add" + name + "Listener"` for "Add*Listener"; in a function that declares for
/// any class, a variable alone, "*". Moves `at` past it.
std::string NameAt(std::string_view text, size_t& at, bool inHelper) {
    // A function that declares for any class may be given the name, `.Method(name, ...)`.
    if (inHelper && at < text.size() && IsNameCharacter(text[at])) {
        while (at < text.size() && IsNameCharacter(text[at])) ++at;
        return "*";
    }
    std::string name;
    for (bool quoted = true;; quoted = !quoted) {
        if (quoted) {
            const std::string_view part = QuotedAt(text, at);
            if (part.empty()) return name.empty() || name.ends_with('*') ? name : "";
            name += part;
            at = SkipSpace(text, at + part.size() + 2);
        } else {
            size_t end = at;
            while (end < text.size() && (IsNameCharacter(text[end]) || text[end] == '.')) ++end;
            if (end == at) return name;
            name += '*';
            at = SkipSpace(text, end);
        }
        if (at >= text.size() || text[at] != '+') return name;
        at = SkipSpace(text, at + 1);
    }
}

/// What follows a member's name in its declaration: a pointer to a function, a lambda, the name of a lambda that
/// the text defines before, `const auto add = [](...)`, or a call that wraps a pointer.
HeaderNotes::Bound BoundAt(std::string_view text, size_t at, bool isMethod) {
    HeaderNotes::Bound bound;
    if (at < text.size() && IsNameCharacter(text[at])) {
        size_t end = at;
        while (end < text.size() && IsNameCharacter(text[end])) ++end;
        // A function that wraps a pointer, `Forwarded(&System::SetVolume)`, binds what it points to.
        if (end + 1 < text.size() && text[end] == '(' && text[end + 1] == '&') return BoundAt(text, end + 1, isMethod);
        const size_t definition = text.rfind(" " + std::string(text.substr(at, end - at)) + " = [", at);
        // Else it names a function, as a pointer does without its "&".
        if (definition == text.npos) bound.target = Dotted(text.substr(at, end - at));
        if (definition == text.npos) return bound;
        return BoundAt(text, text.find('[', definition), isMethod);
    }
    if (at < text.size() && text[at] == '&') {
        // A template's arguments are left out: "&SetFromNumbers<&Transform::SetPosition>" binds SetFromNumbers.
        const size_t end = text.find_first_of(",)<", at);
        bound.target = Dotted(Trimmed(text.substr(at + 1, end - at - 1)));
    } else if (at < text.size() && text[at] == '[') {
        const size_t open = text.find('(', at);
        const size_t close = open == text.npos ? open : Closing(text, open);
        if (close == text.npos || text.substr(at, open - at).find_first_of("{;") != text.npos) return bound;
        for (const std::string_view parameter : SplitParameters(text.substr(open + 1, close - open - 1)))
            bound.parameters.push_back(ParameterName(parameter));
        if (isMethod && !bound.parameters.empty()) bound.parameters.erase(bound.parameters.begin());
    }
    return bound;
}

/// The member-declaring calls of a class's declaration for scripts, whose first argument is the member's name.
constexpr std::array<std::string_view, 11> kMemberCalls = {
    ".Method(", ".Static(",      ".Field(",          ".LiveField(", ".ReadOnly(", ".Property(",
    ".Event(",  ".StaticField(", ".StaticProperty(", ".Constant(",  ".Message("};

/// A declaration's comment: a line of names in brackets, "(fn, value)", names the parameters of the form that takes
/// that many, a "!" after a name, "fn!", for one that refuses nil although its type allows it; the other lines are the
/// member's description.
void AddDeclarationComment(const std::string& name, std::string_view comment, HeaderNotes& notes) {
    std::string description;
    std::vector<HeaderNotes::Bound> named;
    for (size_t start = 0; start < comment.size();) {
        const size_t end = std::min(comment.find('\n', start), comment.size());
        const std::string_view line = comment.substr(start, end - start);
        start = end + 1;
        const bool names = line.starts_with('(') && line.ends_with(')') &&
                           std::ranges::all_of(line.substr(1, line.size() - 2), [](char c) {
                               return IsNameCharacter(c) || c == ',' || c == ' ' || c == '!';
                           });
        if (!names) {
            description += std::string(line) + "\n";
            continue;
        }
        HeaderNotes::Bound bound;
        for (const std::string_view parameter : SplitParameters(line.substr(1, line.size() - 2)))
            bound.parameters.emplace_back(Trimmed(parameter));
        named.push_back(std::move(bound));
    }
    if (!description.empty()) notes.declared[name] = description;
    auto& forms = notes.bound[name];
    forms.insert(forms.begin(), named.begin(), named.end());
}

}  // namespace

namespace {

/// Reads a file of declarations for scripts. A function of the file that declares members for classes that it is
/// given keeps its notes apart, under no class, until a class's declaration calls it: then they are the class's.
class BindingReader {
public:
    explicit BindingReader(HeaderNotes& notes) : notes_(notes) {}

    void Read(std::string_view text);

private:
    /// Where what is read now goes: the class's notes, or those of the function that declares for any class.
    HeaderNotes& Sink() { return owner_.empty() ? helpers_[function_] : notes_; }

    /// A line that starts with a name starts a function of the file.
    void StartLine(std::string_view text, size_t at);
    /// Keeps a `///` line for the declaration that follows; gives where the comment's line ends.
    size_t ReadComment(std::string_view text, size_t at);
    /// A class's declaration, `Class<T>("Engine.Transform")`, which the members after it belong to.
    bool ReadClassName(std::string_view text, size_t at);
    void ReadClassOfAnyClass(std::string_view text, size_t at);
    void ReadCall(std::string_view text, size_t at);
    void AddMember(std::string_view text, size_t at, std::string_view call);
    /// A call of a function of the file that declares members: its notes become those of the caller, each "*" of
    /// their names filled in with `part` where it is not empty.
    void Import(const std::string& helper, const std::string& part);

    HeaderNotes& notes_;
    std::map<std::string, HeaderNotes> helpers_;
    std::string owner_, function_, comment_;
};

void BindingReader::Read(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') StartLine(text, at + 1);
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("//")) {
            at = ReadComment(text, at) - 1;
            continue;
        }
        if (ReadClassName(text, at)) continue;
        ReadClassOfAnyClass(text, at);
        if (text[at] == ';' || text[at] == '{' || text[at] == '}') comment_.clear();
        // Members added to a class declared elsewhere are read as those of a function that declares for any class.
        if (rest.starts_with(".Extend<")) owner_.clear();
        if (IsNameCharacter(text[at]) && (at == 0 || !IsNameCharacter(text[at - 1]))) ReadCall(text, at);
        for (const std::string_view call : kMemberCalls) {
            if (rest.starts_with(call)) AddMember(text, at, call);
        }
    }
}

void BindingReader::StartLine(std::string_view text, size_t at) {
    // A function of the file begins at the start of a line.
    if (at >= text.size() || !IsNameCharacter(text[at])) return;
    owner_.clear();
    const size_t lineEnd = std::min(text.find('\n', at), text.size());
    const size_t open = text.find('(', at);
    if (open < lineEnd) function_ = LastName(text.substr(at, open - at));
}

size_t BindingReader::ReadComment(std::string_view text, size_t at) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("///") && !rest.starts_with("///<")) {
        const std::string_view line = text.substr(at + 3, end - at - 3);
        comment_ += std::string(line.starts_with(' ') ? line.substr(1) : line) + "\n";
    }
    return end;
}

bool BindingReader::ReadClassName(std::string_view text, size_t at) {
    const std::string_view rest = text.substr(at);
    // The name may stand on the next line: `registry.Enum<Mode>(\n        "Engine.Mode", ...)`.
    const bool opens = rest.starts_with(">(") || rest.starts_with("Class(");
    const size_t nameAt = opens ? SkipSpace(text, at + rest.find('(') + 1) : text.size();
    const bool nameFollows = nameAt < text.size() && text[nameAt] == '"';
    if (!nameFollows && !rest.starts_with("(registry, \"")) return false;
    const std::string_view name = QuotedAt(text, text.find('"', at));
    // A class outside any namespace has a name without dots: `Class<TextTypeWriter>("TextTypeWriter")`.
    const size_t template_ = text.rfind("Class<", at);
    const bool declaresClass = rest.starts_with(">(\"") && template_ != text.npos &&
                               text.substr(template_, at - template_).find_first_of("(;") == text.npos;
    if (name.find('.') != name.npos || (declaresClass && !name.empty())) owner_ = name;
    if (!comment_.empty()) notes_.comments.emplace(owner_, std::exchange(comment_, {}));
    return true;
}

void BindingReader::ReadClassOfAnyClass(std::string_view text, size_t at) {
    // A function that declares for any class may declare a class inside it: `StaticClass(name + ".ScrollDir")`.
    if (!text.substr(at).starts_with("Class(") || !owner_.empty() || comment_.empty()) return;
    size_t plus = at + 6;
    while (plus < text.size() && IsNameCharacter(text[plus])) ++plus;
    plus = SkipSpace(text, plus);
    const std::string_view inner =
        plus < text.size() && text[plus] == '+' ? QuotedAt(text, SkipSpace(text, plus + 1)) : "";
    if (!inner.empty()) helpers_[function_].comments.emplace("*" + std::string(inner), std::exchange(comment_, {}));
}

void BindingReader::ReadCall(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    const std::string name(text.substr(at, end - at));
    if (end >= text.size() || (text[end] != '(' && text[end] != '<') || name == function_) return;
    // The call's first text: a class's name declares that class, `DeclareLongPress<T>(registry, "X")`; another is
    // the part of the members' names that the call fills in, `Slot("Click", ...)`.
    const size_t quote = text.find('"', end);
    const std::string_view given =
        quote < std::min(text.find_first_of(");", end), text.size()) ? QuotedAt(text, quote) : "";
    const std::string_view before = text.substr(0, std::min(quote, text.size()));
    const bool isClass = before.substr(0, before.find_last_not_of(" \n") + 1).ends_with("(registry,");
    if (isClass) owner_ = given;
    if (helpers_.contains(name)) Import(name, isClass ? "" : std::string(given));
}

void BindingReader::AddMember(std::string_view text, size_t at, std::string_view call) {
    size_t after = SkipSpace(text, at + call.size());
    const std::string name = NameAt(text, after, owner_.empty());
    if (name.empty()) return;
    const std::string member = owner_ + "." + name;
    if (!comment_.empty()) AddDeclarationComment(member, std::exchange(comment_, {}), Sink());
    const size_t comma = SkipSpace(text, after);
    const bool isFunction = call == ".Method(" || call == ".Static(";
    if (!isFunction || comma >= text.size() || text[comma] != ',') return;
    const HeaderNotes::Bound bound = BoundAt(text, SkipSpace(text, comma + 1), call == ".Method(");
    Sink().bound[member].push_back(bound);
    // A function that declares for any class also gives its names to any class's member of that name.
    if (owner_.empty() && name.find('*') == name.npos) notes_.bound[member].push_back(bound);
}

void BindingReader::Import(const std::string& helper, const std::string& part) {
    const auto found = helpers_.find(helper);
    if (found == helpers_.end()) return;
    const HeaderNotes imported = found->second;
    const auto named = [&](std::string member) {
        const size_t star = member.find('*');
        if (!part.empty() && star != member.npos) member.replace(star, 1, part);
        return owner_ + member;
    };
    HeaderNotes& sink = Sink();
    for (const auto& [member, comment] : imported.declared) sink.declared.emplace(named(member), comment);
    for (const auto& [inner, comment] : imported.comments) {
        if (!owner_.empty()) sink.comments.emplace(owner_ + inner.substr(1), comment);
    }
    for (const auto& [member, forms] : imported.bound) {
        auto& into = sink.bound[named(member)];
        into.insert(into.end(), forms.begin(), forms.end());
    }
}

}  // namespace

void AddBindingNotes(std::string_view text, HeaderNotes& notes) {
    BindingReader(notes).Read(text);
}

void AddHeaderNotes(std::string_view header, HeaderNotes& notes) {
    HeaderReader reader(notes);
    for (size_t start = 0; start < header.size();) {
        const size_t end = std::min(header.find('\n', start), header.size());
        reader.Read(header.substr(start, end - start));
        start = end + 1;
    }
}

HeaderNotes ReadHeaderNotes(const std::filesystem::path& sourceRoot) {
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
        const bool read = entry.path().extension() == ".h" || entry.path().extension() == ".cpp";
        if (entry.is_regular_file() && read) headers.push_back(entry.path());
    }
    std::ranges::sort(headers);
    HeaderNotes notes;
    for (const auto& file : headers) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        if (file.extension() == ".h" || file.filename() == "bindings.cpp") AddHeaderNotes(text.str(), notes);
        // A declaration's file may define the functions that it binds; a few other files declare classes too.
        if (file.extension() == ".cpp" && text.str().find("Registry& registry") != std::string::npos)
            AddBindingNotes(text.str(), notes);
    }
    return notes;
}

}  // namespace ApiReference
