/*
 * Turns the tree of states in `machine` into a flat list of nodes, in which transitions hold node
 * indices and parsed conditions instead of text. Finish works in two passes: Flatten numbers all
 * the states, then Resolve looks up each transition's target, so a transition may name a state
 * that comes later. Faults surface as Error while loading, and the tables may then be half built.
 * FindNode and Clips read what Finish has built, so they are of use only after it.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Engine {

using Test = AnimatorController::Condition::Test;

bool AnimatorController::Condition::HoldsFor(double value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::AtMost: return value <= operand;
        case Test::Greater: return value > operand;
        case Test::AtLeast: return value >= operand;
    }
    return false;
}

void AnimatorController::Finish() {
    if (machine.states.empty()) throw Error("states: a controller needs at least one");
    // Cleared first so that a second call builds the tables anew instead of tripping over its own
    // names.
    nodes_.clear();
    nodesByName_.clear();
    parametersByName_.clear();
    // `emplace` keeps the first entry, so of two parameters with one name, conditions refer to the
    // earlier.
    for (size_t i = 0; i < parameters.size(); ++i) parametersByName_.emplace(parameters[i].name, i);
    // Runs parallel to `nodes_`: sources[i] points into `machine` at the state that nodes_[i] was
    // made from.
    std::vector<const AnimatorState*> sources;
    Flatten(machine, {}, sources);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        for (const AnimatorTransition& transition : sources[i]->transitions) {
            try {
                nodes_[i].links.push_back(Resolve(transition));
            } catch (const Error& error) {
                throw Error("transitions of '{}': {}", i == 0 ? "the controller" : nodes_[i].name, error.what());
            }
        }
    }
}

void AnimatorController::Flatten(const AnimatorState& state, std::vector<size_t> lineage,
                                 std::vector<const AnimatorState*>& sources) {
    // The index stored here is the one that the push_back below fills, so nothing may be added to
    // `nodes_` in between. The outermost machine takes part too: if it is unnamed, the empty name
    // is taken.
    if (!nodesByName_.emplace(state.name, nodes_.size()).second)
        throw Error("states: each needs a name of its own, unlike '{}'", state.name);
    if (std::ranges::count(state.behaviours, nullptr) > 0) throw Error("behaviours of '{}': one is null", state.name);
    // `lineage` is passed by value, so siblings do not see each other. For a root with A, which
    // holds B, and then C, the indices are 0, 1, 2 and 3; B gets {0, 1, 2} and C gets {0, 3}.
    lineage.push_back(nodes_.size());
    nodes_.push_back({state.name, state.clip, state.speed, state.behaviours, !state.states.empty(), lineage});
    sources.push_back(&state);
    for (const AnimatorState& inner : state.states) Flatten(inner, lineage, sources);
}

AnimatorController::Link AnimatorController::Resolve(const AnimatorTransition& transition) const {
    const std::optional<size_t> target = FindNode(transition.to);
    // An empty name would otherwise find an unnamed outermost machine.
    if (!target || transition.to.empty()) throw Error("there is no state '{}'", transition.to);
    if (transition.when.empty() && !transition.exitTime) throw Error("one needs 'when' or 'exitTime'");
    Link link{*target, {}, transition.exitTime, transition.duration};
    for (const std::string& text : transition.when) link.conditions.push_back(ParseCondition(text));
    return link;
}

AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text) const {
    // The two-character signs come first: if "<" were tried before "<=", "Move <= 1" would leave
    // "= 1", which is no number.
    static constexpr std::pair<std::string_view, Test> kSigns[] = {{"==", Test::Equal},  {"!=", Test::Unequal},
                                                                   {"<=", Test::AtMost}, {">=", Test::AtLeast},
                                                                   {"<", Test::Less},    {">", Test::Greater}};
    for (const auto& [sign, test] : kSigns) {
        const size_t at = text.find(sign);
        if (at == std::string_view::npos) continue;
        const size_t parameter = RequireParameter(text.substr(0, at));
        const auto operand = Numbers::TryParse<double>(Strings::Trim(text.substr(at + sign.size())));
        if (!operand) throw Error("the condition '{}' does not end in a number", text);
        // A float that was set to 0.1 must not count as greater than 0.1.
        const bool isFloat = parameters[parameter].kind == ParameterKind::Float;
        return {parameter, test, isFloat ? static_cast<float>(*operand) : *operand};
    }
    // A bare name tests for a value other than 0: "Attack" becomes Attack != 0, and "!Grounded"
    // becomes Grounded == 0. A text with "!=" never gets here, as the loop has dealt with it.
    if (text.starts_with('!')) return {RequireParameter(text.substr(1)), Test::Equal, 0};
    return {RequireParameter(text), Test::Unequal, 0};
}

size_t AnimatorController::RequireParameter(std::string_view name) const {
    name = Strings::Trim(name);
    const auto found = parametersByName_.find(name);
    if (found == parametersByName_.end()) throw Error("there is no parameter '{}'", name);
    return found->second;
}

std::optional<size_t> AnimatorController::FindNode(std::string_view name) const {
    const auto found = nodesByName_.find(name);
    if (found == nodesByName_.end()) return std::nullopt;
    return found->second;
}

// In the order in which the nodes first use them; nodes without a clip are passed over.
std::vector<AnimationClip*> AnimatorController::Clips() const {
    std::vector<AnimationClip*> clips;
    for (const Node& node : nodes_) {
        if (node.clip && std::ranges::count(clips, node.clip.Get()) == 0) clips.push_back(node.clip.Get());
    }
    return clips;
}

}  // namespace Engine
