#include "platform/render/shader_macros.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/diagnostics/error.h"

namespace Engine {

namespace {

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The code with its continued lines joined, as the driver reads it before it looks for comments: a backslash before a
/// newline goes with it, once, so that a backslash that a join brings before the next newline stays. Where a return
/// ends lines, each one, alone or before a newline, becomes a newline; elsewhere a return alone is a blank.
std::string Spliced(std::string_view code, bool returnEndsLines) {
    std::string lines;
    bool afterBackslash = false;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const bool endsLine = returnEndsLines && code[at] == '\r';
        if (endsLine && code.substr(at + 1, 1) == "\n") ++at;
        const char next = endsLine ? '\n' : code[at];
        if (next == '\n' && afterBackslash) {
            lines.pop_back();
            afterBackslash = false;
            continue;
        }
        afterBackslash = next == '\\';
        lines += next;
    }
    return lines;
}

/// The code without its comments, each of which becomes a blank, as the driver reads it: one over several lines ends
/// none of them, so a directive goes on after it, and a mark after it that follows code starts no directive.
std::string WithoutComments(std::string_view code) {
    std::string plain;
    for (std::size_t at = 0; at < code.size();) {
        if (code.substr(at, 2) == "//") {
            at = std::min(code.find('\n', at), code.size());
        } else if (code.substr(at, 2) == "/*") {
            const std::size_t end = code.find("*/", at + 2);
            plain += ' ';
            at = end == code.npos ? code.size() : end + 2;
        } else {
            plain += code[at++];
        }
    }
    return plain;
}

/// Names, numbers and single characters of punctuation, without blanks.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    for (std::size_t at = 0; at < text.size();) {
        const char first = text[at];
        std::size_t end = at + 1;
        if (std::isspace(static_cast<unsigned char>(first))) {
            ++at;
            continue;
        }
        const bool isNumber = std::isdigit(static_cast<unsigned char>(first));
        if (IsNamePart(first)) {
            while (end < text.size() && (IsNamePart(text[end]) || (isNumber && text[end] == '.'))) ++end;
        }
        tokens.push_back(text.substr(at, end - at));
        at = end;
    }
    return tokens;
}

constexpr std::size_t kNoParameter = std::string_view::npos;
/// Stands for an empty argument in a macro's body until the pastes are made; no token of the code is empty.
constexpr std::string_view kPlacemarker;

struct Macro {
    bool takesArguments = false;
    std::vector<std::string_view> body;
    /// For each token of the body, the place of the parameter that it names, or kNoParameter: found once as the macro
    /// is defined, since looking for each token among thousands of parameters at each call takes time in their square.
    std::vector<std::size_t> parameterOf;
    /// For each parameter, whether the body reads its argument as code: somewhere other than beside a `##`.
    std::vector<bool> readsParameter;
};

/// The places of a call's arguments in the body of its macro.
std::vector<std::size_t> ParametersOf(std::span<const std::string_view> body,
                                      std::span<const std::string_view> parameters) {
    std::map<std::string_view, std::size_t> places;
    for (std::size_t place = 0; place < parameters.size(); ++place) places.emplace(parameters[place], place);
    std::vector<std::size_t> parameterOf;
    for (const std::string_view token : body) {
        const auto place = places.find(token);
        parameterOf.push_back(place == places.end() ? kNoParameter : place->second);
    }
    return parameterOf;
}

/// The branches of conditionals that a token of the code lies in, outermost first, each by its number in the file. A
/// driver reads the token where it takes them all.
using Branches = std::shared_ptr<const std::vector<std::size_t>>;

/// Whether a driver that reads the code of `inner` reads that of `outer` too: where `outer` lies around it.
bool LiesWithin(const Branches& inner, const Branches& outer) {
    if (!outer || outer->empty()) return true;
    return inner && inner->size() >= outer->size() && std::equal(outer->begin(), outer->end(), inner->begin());
}

/// Whether the body's tokens at `at` are `##`: two marks with nothing between them, as two apart are two tokens. A
/// body lies in the code, so marks side by side there are side by side in the code.
bool IsPasteAt(std::span<const std::string_view> body, std::size_t at) {
    return at + 1 < body.size() && body[at] == "#" && body[at + 1] == "#" && body[at].data() + 1 == body[at + 1].data();
}

/// For each of the macro's parameters, whether its body reads the argument as code: a `##` beside it pastes the
/// argument as it came.
std::vector<bool> ParametersRead(const Macro& macro, std::size_t parameters) {
    std::vector<bool> read(parameters);
    for (std::size_t at = 0; at < macro.body.size(); ++at) {
        const std::size_t place = macro.parameterOf[at];
        const bool pasted = IsPasteAt(macro.body, at + 1) || (at >= 2 && IsPasteAt(macro.body, at - 2));
        if (place != kNoParameter && !pasted) read[place] = true;
    }
    return read;
}

/// A token waiting to be read, with the macros that made it, which it does not call again.
struct Pending {
    std::string_view text;
    std::shared_ptr<const std::set<std::string_view>> makers;
    /// Whether it starts a `##` of the body of the macro that it was just made by: only there is `##` an operator.
    bool pastes = false;
    /// The names that a driver reads in this one's place where it skips the branch that holds this one: a call of this
    /// name may be a call of any of them.
    std::shared_ptr<const std::vector<Pending>> alternatives;
    /// Those of the code that it comes from, or of the name of the macro that made it.
    Branches branches;
};

/// A name of the code with the definitions of a macro that it calls, and the macros that made it.
struct Candidate {
    const Pending* name;
    const std::vector<Macro>* definitions;
};

/// A call's tokens as they came, its parentheses among them, and its arguments.
struct Call {
    std::vector<Pending> tokens;
    std::vector<std::vector<Pending>> arguments;
    bool closed = false;  ///< False where the code ran out before its closing parenthesis.
};

/// Counts what the preprocessor makes, as it does: a macro's body takes its place and is read again with what follows,
/// the arguments of a call in the places of its parameters.
///
/// Which branch of a conditional the driver takes is not known here, so a definition made in one is taken as made, and
/// as made beside the definitions of its name that came before, and an undefinition in one as never made: a macro
/// defined otherwise or undefined in a branch that the driver skips cannot hide the definition that it keeps. A name
/// of several definitions makes what each of them would make, one after the other, in an order in which each reaches
/// the code around it as it would alone.
///
/// A call whose arguments go on past a definition or an undefinition is read with the code after it, as the driver
/// reads it: its arguments are expanded by the definitions made in them, and the directives made in them count as
/// those in a conditional do, since drivers differ on whether they take them or pass over them. So is a name of a macro
/// that takes arguments where the code stops at a directive, since a driver that reads directives apart from the code
/// finds the parenthesis of a call after them; for the same reason, the expression of a directive is expanded by
/// itself, and stands between no name and its call.
class Expansion {
public:
    void Define(std::string_view definition, bool inConditional) {
        const std::vector<std::string_view> tokens = Tokens(definition);
        if (tokens.empty()) return;
        Macro macro;
        std::size_t bodyStart = 1;
        std::vector<std::string_view> parameters;
        // A macro takes arguments where its name is followed at once by a parenthesis.
        if (definition.substr(definition.find(tokens[0]) + tokens[0].size()).starts_with('(')) {
            macro.takesArguments = true;
            for (bodyStart = 2; bodyStart < tokens.size() && tokens[bodyStart - 1] != ")"; ++bodyStart) {
                if (tokens[bodyStart] != "," && tokens[bodyStart] != ")") parameters.push_back(tokens[bodyStart]);
            }
        }
        macro.body.assign(tokens.begin() + static_cast<std::ptrdiff_t>(std::min(bodyStart, tokens.size())),
                          tokens.end());
        macro.parameterOf = ParametersOf(macro.body, parameters);
        macro.readsParameter = ParametersRead(macro, parameters.size());
        std::vector<Macro>& definitions = macros_[tokens[0]];
        if (!inConditional) definitions.clear();
        definitions.push_back(std::move(macro));
    }

    void Undefine(std::string_view name, bool inConditional) {
        if (!inConditional) macros_.erase(name);
    }

    /// Expands the code after what a call left open before it. Where `more` code follows, a call that the code leaves
    /// open waits for it, and so does a name that the code ends with that may start one.
    void Expand(const std::vector<std::string_view>& code, bool more) {
        const auto none = std::make_shared<const std::set<std::string_view>>();
        std::vector<Pending> pending;
        for (auto token = code.rbegin(); token != code.rend(); ++token)
            pending.push_back({.text = *token, .makers = none, .branches = branches_});
        pending.insert(pending.end(), stack_.begin(), stack_.end());
        stack_ = std::move(pending);
        for (;;) {
            StartApart();
            if (stack_.empty() && !EndApart()) return;
            // An argument read apart is whole: only the code itself waits for more.
            if (!stack_.empty() && !ReadNext(more && suspended_.empty())) return;
        }
    }

    /// Reads the next token, and what it makes in its place. False where it waits for `more` code, put back.
    bool ReadNext(bool more) {
        const Pending token = Take();
        const std::vector<Candidate> candidates = CandidatesOf(token);
        if (candidates.empty()) {
            Count(made_);
            return true;
        }
        if (!AnyApplies(candidates)) {
            if (more && stack_.empty()) {
                stack_.push_back(token);
                return false;
            }
            if (const std::optional<bool> waits = ExpandNext(more)) {
                stack_.push_back(token);
                return !*waits;
            }
            Count(made_);
            return true;
        }
        if (!Replace(candidates, more)) {
            stack_.push_back(token);
            return false;
        }
        return true;
    }

    /// Starts to read an argument apart where one waits, the code that was being read waiting until it is done.
    void StartApart() {
        if (apart_.empty()) return;
        suspended_.push_back(std::exchange(stack_, {apart_.back().rbegin(), apart_.back().rend()}));
        apart_.pop_back();
    }

    /// Goes on with the code that waited for an argument read apart; false where none waits.
    bool EndApart() {
        if (suspended_.empty()) return false;
        stack_ = std::move(suspended_.back());
        suspended_.pop_back();
        return true;
    }

    /// The code that is expanded from here on lies in these branches.
    void EnterBranches(Branches branches) { branches_ = std::move(branches); }

    /// Expands a directive's expression by itself, past a call that the code leaves open, which goes on after it.
    void ExpandApart(const std::vector<std::string_view>& expression) {
        std::vector<Pending> open = std::exchange(stack_, {});
        Expand(expression, false);
        stack_ = std::move(open);
    }

    /// Whether a call, or the name of a macro that takes arguments, waits for the code after a directive.
    bool CallIsOpen() const { return !stack_.empty(); }
    /// The name that waits alone for the code after a directive: a call waits with its parenthesis at least.
    std::optional<Pending> HeldName() const { return stack_.size() == 1 ? std::optional(stack_.back()) : std::nullopt; }
    /// Lets a name wait again for the code after a directive: alone where nothing waits, and otherwise as a name that
    /// the name that waits first may be, since a driver that skips the branch of that one reads this one in its place.
    void Hold(const Pending& name) {
        if (stack_.empty()) return stack_.push_back(name);
        // What waits always starts with a name: a call waits with its own.
        Alternate(stack_.back(), name);
    }

    /// The call that waits for the code after a directive, by its name; none where a name waits alone.
    std::optional<Pending> OpenCall() const { return stack_.size() > 1 ? std::optional(stack_.back()) : std::nullopt; }
    /// Whether the call that waits is the one that `OpenCall` gave, which the code since has left open.
    bool StillOpen(const Pending& call) const {
        return stack_.size() > 1 && stack_.back().text.data() == call.text.data() &&
               stack_.back().makers == call.makers;
    }
    /// All that waits for the code after a directive, as it waits.
    const std::vector<Pending>& Waiting() const { return stack_; }
    /// Takes all that waits for the code after a directive away, for a driver that reads other code next.
    std::vector<Pending> Withdraw() { return std::exchange(stack_, {}); }
    /// Lets a call that waited before be read again before what waits now, for a driver that skips the code that has
    /// closed it since: the code after the directive goes on with its arguments. What waits, which a driver that takes
    /// that code reads next, is read among them: a name that waits alone takes its parenthesis from the code after,
    /// and would take none with the call between them. Where that code has left a call open, that one takes the code
    /// after as well, for the driver that takes it: the call that waited is called with its arguments.
    void Reopen(const std::vector<Pending>& call) {
        if (OpenCall()) return Alternate(stack_.back(), call.back());
        Count(steps_, call.size());
        stack_.insert(stack_.end(), call.begin(), call.end());
    }
    /// The name that an open call has taken last; none where it took something else.
    std::optional<Pending> LastTakenName() const {
        if (stack_.size() < 2 || !IsName(stack_.front().text)) return std::nullopt;
        return stack_.front();
    }
    /// Lets a name stand again last in the open call, for a driver that skips the code that the call has taken after
    /// it: as a name that the one taken last may be, or after what it took last where that is no name. Gives the name
    /// that stands last.
    Pending Trail(const Pending& name) {
        if (!LastTakenName()) {
            stack_.insert(stack_.begin(), name);
            return name;
        }
        Alternate(stack_.front(), name);
        return stack_.front();
    }

private:
    [[noreturn]] static void Refuse() {
        throw Error("its macros make more than {} tokens, or take more steps to make them", kMostMacroTokens);
    }

    static void Count(std::size_t& count, std::size_t amount = 1) {
        count += amount;
        if (count > kMostMacroTokens) Refuse();
    }

    Pending Take() {
        Count(steps_);
        Pending token = std::move(stack_.back());
        stack_.pop_back();
        return token;
    }

    bool CallFollows() const { return !stack_.empty() && stack_.back().text == "("; }

    static bool IsName(std::string_view token) {
        return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
    }

    /// Lets `first` be called as `name` too, or as any name that `name` may be.
    void Alternate(Pending& first, const Pending& name) {
        auto alternatives = std::make_shared<std::vector<Pending>>();
        if (first.alternatives) *alternatives = *first.alternatives;
        const auto add = [&](const Pending& other) {
            Count(steps_, alternatives->size() + 1);
            const auto named = [&](const Pending& known) { return known.text == other.text; };
            if (other.text != first.text && std::ranges::none_of(*alternatives, named))
                alternatives->push_back({other.text, other.makers});
        };
        add(name);
        if (name.alternatives) std::ranges::for_each(*name.alternatives, add);
        first.alternatives = std::move(alternatives);
    }

    /// The macros that the token calls: the one that it names and those of its alternatives, but none that made it.
    std::vector<Candidate> CandidatesOf(const Pending& token) const {
        std::vector<Candidate> candidates;
        const auto add = [&](const Pending& name) {
            const auto macro = macros_.find(name.text);
            if (macro != macros_.end() && !name.makers->contains(name.text))
                candidates.push_back({&name, &macro->second});
        };
        add(token);
        if (token.alternatives) std::ranges::for_each(*token.alternatives, add);
        return candidates;
    }

    static bool AnyTakesArguments(const std::vector<Candidate>& candidates) {
        return std::ranges::any_of(candidates, [](const Candidate& candidate) {
            return std::ranges::any_of(*candidate.definitions, &Macro::takesArguments);
        });
    }

    /// Whether one of the definitions makes something here: one that takes arguments does only before a call.
    bool AnyApplies(const std::vector<Candidate>& candidates) const {
        const auto takesNone = [](const Candidate& candidate) {
            return !std::ranges::all_of(*candidate.definitions, &Macro::takesArguments);
        };
        return std::ranges::any_of(candidates, takesNone) || CallFollows();
    }

    /// Where the name of a macro that takes arguments is followed by a macro that makes something there, expands that
    /// one first: the driver expands a call's arguments before it reads them again in the body, so a parenthesis that
    /// the next macro makes may call the name. Gives whether the expansion waits for more code; none where the next
    /// token makes nothing.
    std::optional<bool> ExpandNext(bool more) {
        if (stack_.empty()) return std::nullopt;
        const Pending next = Take();
        const std::vector<Candidate> candidates = CandidatesOf(next);
        if (candidates.empty() || !AnyApplies(candidates)) {
            stack_.push_back(next);
            return std::nullopt;
        }
        if (Replace(candidates, more)) return false;
        stack_.push_back(next);
        return true;
    }

    /// The tokens of a call between two of its commas, and the places of the arguments that they may be.
    struct ArgumentRun {
        std::vector<Pending> tokens;
        std::size_t first = 0, last = 0;
    };

    /// The call whose name has been taken: its arguments split by commas outside parentheses. A comma in a branch that
    /// its parenthesis does not lie in is one that a driver may skip, so the tokens after it may be either argument.
    Call TakeCall() {
        Call call{{Take()}, {}};
        const Branches opened = call.tokens.front().branches;
        std::vector<ArgumentRun> runs(1);
        for (int depth = 1; !stack_.empty();) {
            Pending token = Take();
            call.tokens.push_back(token);
            depth += token.text == "(" ? 1 : token.text == ")" ? -1 : 0;
            if (depth == 0) {
                call.closed = true;
                break;
            }
            if (depth == 1 && token.text == ",") {
                const bool alwaysRead = LiesWithin(opened, token.branches);
                runs.push_back({{}, runs.back().first + (alwaysRead ? 1 : 0), runs.back().last + 1});
            } else {
                runs.back().tokens.push_back(std::move(token));
            }
        }
        call.arguments.resize(runs.back().last + 1);
        for (const ArgumentRun& run : runs) {
            for (std::size_t place = run.first; place <= run.last; ++place) {
                Count(steps_, run.tokens.size());
                call.arguments[place].insert(call.arguments[place].end(), run.tokens.begin(), run.tokens.end());
            }
        }
        return call;
    }

    /// Puts what the definitions of the macros that a name calls make in its place, to be read next. Where a call
    /// follows, a definition that takes no arguments leaves the call after what it makes. False, with the call put
    /// back, where the call is open and `more` code follows.
    bool Replace(const std::vector<Candidate>& candidates, bool more) {
        const bool called = CallFollows() && AnyTakesArguments(candidates);
        Call call = called ? TakeCall() : Call();
        if (called && !call.closed && more) {
            stack_.insert(stack_.end(), call.tokens.rbegin(), call.tokens.rend());
            return false;
        }
        std::vector<std::pair<int, std::vector<Pending>>> outputs;  ///< Each by its reach.
        std::size_t made = 0;
        for (const Candidate& candidate : candidates) {
            // Copying the names of the macros that made the token is a step for each of them, so that a chain of
            // thousands of macros, each naming the next, cannot take time in the square of their number unseen.
            Count(steps_, candidate.name->makers->size());
            auto makers = std::make_shared<std::set<std::string_view>>(*candidate.name->makers);
            makers->insert(candidate.name->text);
            const auto painted = Painted(call.arguments, *makers);
            for (const Macro& macro : *candidate.definitions) {
                Count(steps_);
                if (macro.takesArguments && !called) continue;
                std::vector<Pending> output =
                    Substituted(macro, painted ? *painted : call.arguments,
                                {.makers = makers, .branches = candidate.name->branches}, made);
                Paste(output);
                if (!macro.takesArguments) output.insert(output.end(), call.tokens.begin(), call.tokens.end());
                made += output.size();
                if (made + stack_.size() > kMostMacroTokens) Refuse();
                if (!output.empty()) outputs.emplace_back(ReachOf(output), std::move(output));
            }
        }
        const std::vector<Pending> replacement = Joined(std::move(outputs));
        stack_.insert(stack_.end(), replacement.rbegin(), replacement.rend());
        ReadUnreadApart(candidates, call.arguments);
        return true;
    }

    /// Follows the parentheses of what a definition makes, from where it starts.
    struct Nesting {
        int depth = 0, lowest = 0;
        /// Whether the token closes or splits what lies around what the definition makes.
        bool ReachesOut(const Pending& token) const {
            return depth == lowest && (token.text == ")" || token.text == ",");
        }
        void Take(const Pending& token) {
            depth += token.text == "(" ? 1 : token.text == ")" ? -1 : 0;
            lowest = std::min(lowest, depth);
        }
        bool LeavesOpen() const { return depth > lowest; }
    };

    /// How far what a definition makes reaches past it, by its parentheses and commas: 3 where it leaves a
    /// parenthesis open, 0 where it closes or splits what lies around it, and otherwise 1 where it starts with a
    /// parenthesis, 2 where not.
    static int ReachOf(const std::vector<Pending>& output) {
        Nesting nesting;
        bool reachesOut = false;
        for (const Pending& token : output) {
            reachesOut = reachesOut || nesting.ReachesOut(token);
            nesting.Take(token);
        }
        if (nesting.LeavesOpen()) return 3;
        if (reachesOut) return 0;
        return output.front().text == "(" ? 1 : 2;
    }

    /// What the definitions of a name make, one after the other, where a driver reads only one of them, between the
    /// code before it and that after it: first those that close or split what lies around them, then one that a name
    /// before may call, and last those that open a call, which takes the code after, so that what those after it
    /// close or split around them is left out. The name that the last ends with may be that which any ends with,
    /// called by a parenthesis after them.
    std::vector<Pending> Joined(std::vector<std::pair<int, std::vector<Pending>>> outputs) {
        std::ranges::stable_sort(outputs, {}, &std::pair<int, std::vector<Pending>>::first);
        std::vector<Pending> ends;
        for (const auto& [reach, output] : outputs) {
            if (outputs.size() > 1 && IsName(output.back().text)) ends.push_back(output.back());
        }
        std::vector<Pending> joined;
        bool opened = false;
        for (auto& [reach, output] : outputs) {
            Nesting nesting;
            for (Pending& token : output) {
                if (opened && nesting.ReachesOut(token)) continue;
                nesting.Take(token);
                joined.push_back(std::move(token));
            }
            opened = opened || nesting.LeavesOpen();
        }
        for (const Pending& end : ends) Alternate(joined.back(), end);
        return joined;
    }

    /// Lets each argument that no body reads as code be read by itself, as a driver reads it where it skips the branch
    /// that opened the call, or one of its parentheses: the tokens are code to it, whatever the body makes of them.
    void ReadUnreadApart(const std::vector<Candidate>& candidates, std::vector<std::vector<Pending>>& arguments) {
        for (std::size_t place = 0; place < arguments.size(); ++place) {
            const auto reads = [place](const Macro& macro) {
                return place < macro.readsParameter.size() && macro.readsParameter[place];
            };
            const bool read = std::ranges::any_of(candidates, [&](const Candidate& candidate) {
                return std::ranges::any_of(*candidate.definitions, reads);
            });
            if (!read && !arguments[place].empty()) apart_.push_back(std::move(arguments[place]));
        }
    }

    /// Whether the name calls a macro where a parenthesis follows it.
    bool MayCall(const Pending& name) const {
        const auto macro = macros_.find(name.text);
        return macro != macros_.end() && !name.makers->contains(name.text) &&
               std::ranges::any_of(macro->second, &Macro::takesArguments);
    }

    /// The places of the names of an argument that the driver leaves as they are when it expands the argument before
    /// the body reads it again: those that are one of the macros being expanded, and that neither call a macro there
    /// nor lie in the arguments of one that is called there. Those stay as they are in the body too.
    std::vector<std::size_t> Staying(const std::vector<Pending>& argument,
                                     const std::set<std::string_view>& expanding) const {
        std::vector<std::size_t> staying;
        std::vector<bool> calls;  ///< For each parenthesis that is open, whether it starts a call.
        std::size_t openCalls = 0;
        for (std::size_t at = 0; at < argument.size(); ++at) {
            const Pending& token = argument[at];
            if (token.text == "(") {
                calls.push_back(at > 0 && MayCall(argument[at - 1]));
                openCalls += calls.back() ? 1 : 0;
            } else if (token.text == ")" && !calls.empty()) {
                openCalls -= calls.back() ? 1 : 0;
                calls.pop_back();
            } else if (openCalls == 0 && expanding.contains(token.text) && !token.makers->contains(token.text) &&
                       !(at + 1 < argument.size() && argument[at + 1].text == "(")) {
                staying.push_back(at);
            }
        }
        return staying;
    }

    /// The arguments as the body reads them again, where they differ: the names that stay as they are made by the
    /// macros being expanded, which do not call themselves again.
    std::optional<std::vector<std::vector<Pending>>> Painted(const std::vector<std::vector<Pending>>& arguments,
                                                             const std::set<std::string_view>& expanding) {
        std::optional<std::vector<std::vector<Pending>>> painted;
        for (std::size_t place = 0; place < arguments.size(); ++place) {
            Count(steps_, arguments[place].size());
            for (const std::size_t at : Staying(arguments[place], expanding)) {
                if (!painted) painted = arguments;
                Pending& token = (*painted)[place][at];
                Count(steps_, token.makers->size());
                auto makers = std::make_shared<std::set<std::string_view>>(*token.makers);
                makers->insert(token.text);
                token.makers = std::move(makers);
            }
        }
        return painted;
    }

    /// The macro's body with the call's arguments in the places of its parameters, its own tokens with the makers and
    /// the branches of `maker`. `before` tokens are made already.
    std::vector<Pending> Substituted(const Macro& macro, const std::vector<std::vector<Pending>>& arguments,
                                     const Pending& maker, std::size_t before) const {
        std::vector<Pending> made;
        for (std::size_t at = 0; at < macro.body.size(); ++at) {
            const std::size_t parameter = macro.parameterOf[at];
            if (parameter == kNoParameter) {
                made.push_back({macro.body[at], maker.makers, IsPasteAt(macro.body, at), nullptr, maker.branches});
            } else if (parameter < arguments.size() && !arguments[parameter].empty()) {
                made.insert(made.end(), arguments[parameter].begin(), arguments[parameter].end());
            } else {
                made.push_back({kPlacemarker, maker.makers, false, nullptr, maker.branches});
            }
            if (before + made.size() + stack_.size() > kMostMacroTokens) Refuse();
        }
        return made;
    }

    /// Joins the tokens on either side of each `##` of the macro's body into one, which is read again as any other: a
    /// macro may name another by pasting its name together. Marks that an argument brings are two tokens, as the
    /// driver takes them. An empty argument is pasted as nothing, so that the tokens beside it stay apart, and is
    /// dropped once the pastes are made.
    void Paste(std::vector<Pending>& tokens) {
        std::vector<Pending> pasted;
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            const bool joins = !pasted.empty() && at + 2 < tokens.size() && tokens[at].pastes;
            if (!joins) {
                pasted.push_back(std::move(tokens[at]));
                pasted.back().pastes = false;
                continue;
            }
            Pending& left = pasted.back();
            // A step for each character copied, so that a name pasted onto again and again cannot take memory and
            // time in the square of the pastes unseen.
            Count(steps_, left.text.size() + tokens[at + 2].text.size());
            left.text = pastes_.emplace_back(std::string(left.text) + std::string(tokens[at + 2].text));
            at += 2;
        }
        std::erase_if(pasted, [](const Pending& token) { return token.text.empty(); });
        tokens = std::move(pasted);
    }

    std::deque<std::string> pastes_;  ///< The texts of pasted tokens, which stay where they are as more are made.
    std::map<std::string_view, std::vector<Macro>, std::less<>> macros_;
    std::vector<Pending> stack_;               ///< What is to be read, the next last.
    std::vector<std::vector<Pending>> apart_;  ///< Arguments to be read by themselves, in their order, the next last.
    std::vector<std::vector<Pending>> suspended_;  ///< What was being read before each argument read apart.
    Branches branches_;
    std::size_t made_ = 0;
    std::size_t steps_ = 0;
};

/// The tokens of a directive's expression that the driver expands, which are all but the names that `defined` asks
/// about.
std::vector<std::string_view> Expanded(std::span<const std::string_view> expression) {
    std::vector<std::string_view> expanded;
    for (std::size_t at = 0; at < expression.size(); ++at) {
        if (expression[at] != "defined") {
            expanded.push_back(expression[at]);
            continue;
        }
        const bool inParentheses = at + 1 < expression.size() && expression[at + 1] == "(";
        at += inParentheses ? 3 : 1;
    }
    return expanded;
}

/// The directives whose expression the driver expands as it does code.
bool ExpandsMacros(std::string_view directive) {
    return directive == "if" || directive == "elif" || directive == "line";
}

/// How a directive changes the number of conditionals that the lines after it are in.
int ConditionalsOpened(std::string_view directive) {
    if (directive == "if" || directive == "ifdef" || directive == "ifndef") return 1;
    return directive == "endif" ? -1 : 0;
}

/// Where the code before a conditional, or a branch of one, ends with the name of a macro that takes arguments, a
/// driver that skips the code of the branches after it finds the call's parenthesis after them, so the name waits again
/// after each directive of the conditional. So does a name that a call left open before the conditional took last,
/// while the call stays open; and a call left open before it that a branch closes is read again after each directive,
/// with what it had taken, as the driver that skips the branch goes on with it.
class SkippedBranches {
public:
    /// After the code before the directive has been expanded; `depth` is that of the lines after it.
    void Cross(Expansion& expansion, std::string_view directive, int depth) {
        CrossWithSiblings(expansion, directive);
        CrossWithName(expansion, directive, depth);
        CrossWithCall(expansion, directive, depth);
    }

private:
    struct Conditional {
        std::optional<Pending> before;               ///< The call that waited as it began.
        std::vector<std::vector<Pending>> leftOpen;  ///< The calls that its branches opened and left open.
    };

    /// A call that a branch opens and leaves open goes on after the conditional, as a driver that takes the branch
    /// reads it, and not into the branches after it, which that driver skips.
    void CrossWithSiblings(Expansion& expansion, std::string_view directive) {
        if (ConditionalsOpened(directive) > 0) return conditionals_.push_back({expansion.OpenCall(), {}});
        if (conditionals_.empty()) return;
        Conditional& conditional = conditionals_.back();
        const std::optional<Pending> open = expansion.OpenCall();
        if (open && !(conditional.before && expansion.StillOpen(*conditional.before)))
            conditional.leftOpen.push_back(expansion.Withdraw());
        if (directive != "endif") return;
        for (const std::vector<Pending>& call : conditional.leftOpen) expansion.Reopen(call);
        conditionals_.pop_back();
    }

    struct Dangling {
        Pending name;
        int depth;                    ///< Of the lines within the conditional whose branches may be skipped.
        std::optional<Pending> call;  ///< The open call that took the name.
    };
    struct OpenCall {
        std::vector<Pending> call;  ///< As it waited, its name last.
        int depth;
        bool hasElse = false;  ///< Then a driver takes one of the branches, and goes on with the code after it.
    };

    void CrossWithName(Expansion& expansion, std::string_view directive, int depth) {
        if (dangling_) {
            if (dangling_->call && expansion.StillOpen(*dangling_->call)) {
                dangling_->name = expansion.Trail(dangling_->name);
            } else {
                // A name that the branch before ends with may be called too, by a driver that takes that branch.
                const bool isHeld = expansion.HeldName().has_value();
                expansion.Hold(dangling_->name);
                if (isHeld) dangling_->name = *expansion.HeldName();
            }
            if (depth < dangling_->depth) dangling_.reset();
            return;
        }
        if (directive == "endif") return;
        if (const std::optional<Pending> name = expansion.HeldName()) {
            dangling_ = Dangling{*name, depth, std::nullopt};
        } else if (const std::optional<Pending> taken = expansion.LastTakenName()) {
            dangling_ = Dangling{*taken, depth, expansion.OpenCall()};
        }
    }

    void CrossWithCall(Expansion& expansion, std::string_view directive, int depth) {
        if (open_) {
            const bool ends = depth < open_->depth;
            open_->hasElse = open_->hasElse || (directive == "else" && depth == open_->depth);
            if (!(ends && open_->hasElse) && !expansion.StillOpen(open_->call.back())) expansion.Reopen(open_->call);
            if (ends) open_.reset();
            return;
        }
        if (directive != "endif" && expansion.OpenCall()) open_ = OpenCall{expansion.Waiting(), depth};
    }

    std::optional<Dangling> dangling_;
    std::optional<OpenCall> open_;
    std::vector<Conditional> conditionals_;  ///< Those that the lines are in, the innermost last.
};

/// The directives that begin, change or end a branch of a conditional.
bool IsBranchBoundary(std::string_view directive) {
    return ConditionalsOpened(directive) != 0 || directive == "elif" || directive == "else";
}

/// The branches that the lines after a directive lie in, as `EnterBranches` takes them.
class BranchPath {
public:
    Branches Cross(std::string_view directive) {
        if (ConditionalsOpened(directive) > 0) path_.push_back(++count_);
        if ((directive == "elif" || directive == "else") && !path_.empty()) path_.back() = ++count_;
        if (directive == "endif" && !path_.empty()) path_.pop_back();
        return std::make_shared<const std::vector<std::size_t>>(path_);
    }

private:
    std::vector<std::size_t> path_;
    std::size_t count_ = 0;
};

/// Counts the code without comments, as its lines come.
void CheckPlainCode(std::string_view plain) {
    Expansion expansion;
    SkippedBranches branches;
    BranchPath path;
    std::vector<std::string_view> waiting;  ///< The code since the last definition or branch.
    int conditionals = 0;                   ///< How many conditionals the line is in.
    for (std::string_view rest = plain; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        const std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty() || tokens[0] != "#") {
            waiting.insert(waiting.end(), tokens.begin(), tokens.end());
            continue;
        }
        if (tokens.size() > 1) conditionals = std::max(0, conditionals + ConditionalsOpened(tokens[1]));
        if (tokens.size() > 1 && IsBranchBoundary(tokens[1])) {
            expansion.Expand(std::exchange(waiting, {}), true);
            branches.Cross(expansion, tokens[1], conditionals);
            expansion.EnterBranches(path.Cross(tokens[1]));
        }
        if (tokens.size() > 1 && ExpandsMacros(tokens[1])) {
            expansion.ExpandApart(Expanded(std::span(tokens).subspan(2)));
            continue;
        }
        if (tokens.size() < 3 || (tokens[1] != "define" && tokens[1] != "undef")) continue;
        expansion.Expand(waiting, true);
        waiting.clear();
        const bool mayBeSkipped = conditionals > 0 || expansion.CallIsOpen();
        if (tokens[1] == "undef") {
            expansion.Undefine(tokens[2], mayBeSkipped);
        } else {
            expansion.Define(line.substr(line.find(tokens[1]) + tokens[1].size()), mayBeSkipped);
        }
    }
    expansion.Expand(waiting, false);
}

}  // namespace

// Drivers differ on whether a return alone ends a line, and a file may hide a definition or an undefinition from a
// count that reads it one way only.
void CheckMacroExpansion(std::string_view code) {
    for (const bool returnEndsLines : {false, true}) CheckPlainCode(WithoutComments(Spliced(code, returnEndsLines)));
}

}  // namespace Engine
