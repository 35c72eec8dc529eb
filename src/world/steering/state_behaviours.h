#pragma once

#include <vector>

#include "platform/animation/state_behaviour.h"

namespace Velk {

/// While its state plays, moves the CharacterMotor on the animator's object, free of gravity: along the motor's curves
/// when it has been given some, else by the clip's root motion. Without a motor it does nothing.
class MotionBehaviour final : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    bool OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
};

/// Sets integer parameters back to 0 as states and state machines are entered and left.
class ResetAnimatorBehaviour final : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override;
    void OnStateMachineEnter(Engine::Animator& animator) override;
    void OnStateMachineExit(Engine::Animator& animator) override;

    std::vector<std::string> stateEnterParams, stateExitParams, stateMachineEnterParams, stateMachineExitParams;
};

}  // namespace Velk
