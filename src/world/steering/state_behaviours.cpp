/*
 * Reacts to animator callbacks in two ways: one behaviour drives the CharacterMotor while a state
 * plays, the other zeroes listed integer parameters. The motor is looked up anew in each callback,
 * so nothing is kept between them. Entering and leaving a motion state work as a pair around the
 * motor's gravity.
 */
#include "world/steering/state_behaviours.h"

#include "core/logging/clogger.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "world/steering/character_motor.h"

namespace Velk {

using Engine::Animator;
using Engine::AnimatorStateInfo;

namespace {

void LogToFramework(std::string_view line) {
    Framework::CLogger::Log(line);
}

// The event is logged even when the list is empty. The line for each parameter goes to logReset,
// which is the engine's log unless the caller passes another.
void ResetParameters(Animator& animator, std::string_view event, const std::vector<std::string>& names,
                     void (*logReset)(std::string_view) = Engine::Debug::Log) {
    LogToFramework(event);
    for (const std::string& name : names) {
        animator.SetInteger(name, 0);
        logReset(fmt::format("{} reset {}", event, name));
    }
}

}  // namespace

void MotionBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (auto* motor = animator.GetComponent<CharacterMotor>()) motor->GravityMult = 0;
}

bool MotionBehaviour::OnStateMove(Animator& animator, const AnimatorStateInfo& state, int) {
    auto* motor = animator.GetComponent<CharacterMotor>();
    // False means that no motor took the motion; with a motor the result is true, even if curves
    // are wanted and no clip is current.
    if (!motor) return false;
    if (!motor->UseCurve) {
        motor->Move(animator.DeltaPosition());
    } else if (const Engine::AnimationClip* clip = animator.CurrentClip()) {
        // Turns the normalized time into a frame, by which the curves are keyed: 30 frames a
        // second, a length of 2 seconds and a time of 0.5 give frame 30.
        motor->MoveByCurve(clip->frameRate * clip->length * state.normalizedTime);
    }
    return true;
}

void MotionBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    auto* motor = animator.GetComponent<CharacterMotor>();
    if (!motor) return;
    // Restores 1, not the value found on entry. Clearing UseCurve sends the next motion state back
    // to root motion unless SetCurveMotion is called again.
    motor->GravityMult = 1;
    motor->UseCurve = false;
}

void ResetAnimatorBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    ResetParameters(animator, "OnStateEnter", stateEnterParams, LogToFramework);
}

void ResetAnimatorBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    ResetParameters(animator, "OnStateExit", stateExitParams);
}

void ResetAnimatorBehaviour::OnStateMachineEnter(Animator& animator) {
    ResetParameters(animator, "OnStateMachineEnter", stateMachineEnterParams);
}

void ResetAnimatorBehaviour::OnStateMachineExit(Animator& animator) {
    ResetParameters(animator, "OnStateMachineExit", stateMachineExitParams);
}

}  // namespace Velk
