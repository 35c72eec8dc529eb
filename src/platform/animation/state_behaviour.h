#pragma once

#include <string>

#include "platform/object/shared.h"

namespace Engine {

class Animator;

/// Where an animator stands in one state.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  ///< 1 for each time that the state's clip has played through.
    float length = 0;          ///< Seconds.
    bool loop = false;
};

/// Code that a controller attaches to a state or to a state machine. Declare a subclass with StateBehaviour as its
/// base; each animator then gets its own instance, with the fields that content sets. Every notice is guarded.
class StateBehaviour : public Shared {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    /// Each frame between the one of entering and the one of leaving.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}

    /// The root-motion step: each frame once the pose is set, with Animator::DeltaPosition at hand. A behaviour that
    /// moves the object itself returns true, and the animator then leaves the root motion alone.
    virtual bool OnStateMove(Animator&, const AnimatorStateInfo&, int /*layer*/) { return false; }

    /// For a behaviour on a state machine, which also hears the notices of all the states within.
    virtual void OnStateMachineEnter(Animator&) {}
    virtual void OnStateMachineExit(Animator&) {}
};

}  // namespace Engine
