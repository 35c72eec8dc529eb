#pragma once

#include <span>

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"

namespace Engine {

/// One animator's run through its controller: the parameters, the states that are playing, and the behaviours.
class StateMachine {
public:
    struct Playing {
        size_t node;
        Playhead playhead;
        float weight = 1;
        bool isNew = true;  ///< Entered in this step.
    };

    StateMachine(Animator& animator, const AnimatorController& controller);

    /// Null, with a warning the first time, when there is no such parameter.
    double* FindParameter(ParameterKey key);
    void Request(size_t node, float fadeSeconds, float normalizedTime) {
        request_ = {node, fadeSeconds, normalizedTime};
    }

    /// The current state and, during a cross-fade, the one being entered.
    std::span<Playing> States() { return playing_; }
    float SpeedOf(const Playing& state) const { return nodes_[state.node].speed; }
    AnimatorStateInfo InfoOf(const Playing& state) const;

    // The parts of a step, in order. Notices may do anything to the animator, so each part leaves a sound state.

    /// Enters the first state, or the one requested.
    void BeginStep();
    /// Once the playheads have moved: carries the cross-fade on, or takes a transition that is due.
    void Transit(float seconds);
    /// Sends the update and move notices; returns whether a behaviour took the root motion.
    bool EndStep();

private:
    struct Change {
        size_t node;
        float fadeSeconds;
        float normalizedTime;
    };
    struct Parameter {
        int id;
        double value;
        bool isTrigger;
    };

    Playing Starting(const Change& change) const;
    void Begin(const Change& change);
    void FinishFade();
    const AnimatorController::Link* DueLink() const;
    bool IsDue(const AnimatorController::Link& link, bool belongsToMachine) const;
    bool IsWithin(size_t node, size_t machine) const;

    void NotifyEnter(const Playing& state, std::optional<size_t> previous);
    void NotifyExit(const Playing& state, size_t next);
    template <class Notice>
    void Notify(size_t node, Notice notice);
    template <class Notice>
    void NotifyState(const Playing& state, Notice notice);

    Animator& animator_;
    /// A copy of the controller's, with behaviours of its own; the controller may be unloaded at any time.
    std::vector<AnimatorController::Node> nodes_;
    std::vector<Parameter> parameters_;
    std::vector<int> warnedOf_;
    std::vector<Playing> playing_;
    std::optional<Change> request_;
    float fadeSeconds_ = 0;
    bool started_ = false;
};

}  // namespace Engine
