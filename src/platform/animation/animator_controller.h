#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "platform/animation/animation_clip.h"
#include "platform/animation/state_behaviour.h"

namespace Engine {

/// A trigger is a flag that the transition which it sets off clears again.
enum class ParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    double value = 0;  ///< At the start.
};

struct AnimatorTransition {
    std::string to;
    std::vector<std::string> when;  ///< Conditions that must all hold: "Move > 0.1", "Attack", "!Grounded".
    std::optional<float> exitTime;  ///< The normalised time that the state must have reached.
    float duration = 0;             ///< Seconds of cross-fade.
};

/// A state or, if it has states of its own, a state machine. A machine is entered at its first state, and its
/// transitions apply in every state within.
struct AnimatorState {
    std::string name;
    Handle<AnimationClip> clip;
    float speed = 1;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorState> states;
};

/// An asset: the state machine that an Animator follows (docs/animation.md). It does not change once it is in use.
class AnimatorController : public Object {
public:
    struct Condition {
        enum class Test { Equal, Unequal, Less, AtMost, Greater, AtLeast };

        size_t parameter;
        Test test;
        double operand;

        bool HoldsFor(double value) const;
    };

    struct Link {
        size_t target;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration;
    };

    /// A state or machine with its names resolved. Nodes are in depth-first order, so a machine's first state follows
    /// it.
    struct Node {
        std::string name;
        Handle<AnimationClip> clip;
        float speed;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
        bool isMachine;
        std::vector<size_t> lineage;  ///< From the outermost machine down to this node.
        std::vector<Link> links;
    };

    /// Resolves the names in `machine`. Whoever fills in a controller calls this last; it raises on a fault.
    void Finish();

    const std::vector<Node>& Nodes() const { return nodes_; }
    std::optional<size_t> FindNode(std::string_view name) const;
    /// Each once.
    std::vector<AnimationClip*> Clips() const;

    std::vector<AnimatorParameter> parameters;
    AnimatorState machine;

private:
    void Flatten(const AnimatorState& state, std::vector<size_t> lineage, std::vector<const AnimatorState*>& sources);
    Link Resolve(const AnimatorTransition& transition) const;
    Condition ParseCondition(std::string_view text) const;
    size_t RequireParameter(std::string_view name) const;

    std::vector<Node> nodes_;
    // A controller may have many thousands of states, so names are not looked up by walking the lists.
    std::map<std::string, size_t, std::less<>> nodesByName_;
    std::map<std::string, size_t, std::less<>> parametersByName_;
};

}  // namespace Engine
