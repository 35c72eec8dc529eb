#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// The most tokens that a shader's macros may make, and the most steps that making them may take: far more than a
/// shader needs.
constexpr std::size_t kMostMacroTokens = 1 << 18;

/// Raises when the preprocessor would make more than kMostMacroTokens of GLSL's macros. The driver's compiler expands
/// them without a bound of its own, on the thread that draws: a kilobyte of macros that each name the one before twice
/// keeps it busy for minutes and takes gigabytes. Every branch of a conditional counts, with every definition that a
/// branch makes, each meeting the code around its name as it would alone, and none that one undoes, and a macro is
/// expanded with the definitions made before the code that uses it, in code and in `#if`, `#elif` and `#line`, and a
/// call's arguments are expanded before its body reads them again. A call whose arguments go on past a definition or an
/// undefinition takes them all, and those directives count as ones in a conditional do; so does a call whose name comes
/// before a directive and its parenthesis after, also after the code of a branch, as a driver that reads directives
/// apart from the code, and passes over the branches that it skips, takes it; where a skipped branch may hold another
/// name before the parenthesis, the call is counted as one of either. A name that a call's arguments hold before a
/// conditional is counted as called by a parenthesis after its branches alike, a call that a branch closes as going on
/// with the code after the branch, where a driver may skip it, a call that a branch leaves open as going on after the
/// conditional and not into the branches after it, and the tokens after a comma in a branch that the call's
/// parenthesis is not in as the argument before it as well. An argument that the body leaves out or pastes is expanded
/// by itself too, as code, as a driver reads it that skips the branch that opened the call or one of its parentheses.
void CheckMacroExpansion(std::string_view code);

}  // namespace Engine
