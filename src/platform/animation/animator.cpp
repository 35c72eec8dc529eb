/*
 * Plays the states of a controller through a StateMachine that is built on first use. Calls from
 * outside go through Machine(), which gives null without a controller or nodes, so queries then
 * return defaults and requests have no effect. Step advances the states, lets the machine transit,
 * shows the blended pose and finally moves the object.
 */
#include "platform/animation/animator.h"

#include "platform/animation/state_machine.h"
#include "platform/diagnostics/debug.h"
#include "platform/scene/transform.h"

namespace Engine {

AnimatorController* Animator::Controller() const {
    return controller_.Get();
}

void Animator::SetController(Handle<AnimatorController> controller) {
    controller_ = std::move(controller);
    // Playback starts afresh even if the same controller is set again.
    machine_.reset();
}

StateMachine* Animator::Machine() {
    if (!controller_ || controller_->Nodes().empty()) return nullptr;
    if (!machine_) machine_ = std::make_shared<StateMachine>(*this, *controller_);
    return machine_.get();
}

double Animator::GetParameter(ParameterKey parameter) {
    const double* slot = Machine() ? machine_->FindParameter(parameter) : nullptr;
    return slot ? *slot : 0;
}

void Animator::SetParameter(ParameterKey parameter, double value) {
    if (double* slot = Machine() ? machine_->FindParameter(parameter) : nullptr) *slot = value;
}

bool Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    const std::optional<size_t> node = Machine() ? controller_->FindNode(state) : std::nullopt;
    if (node) {
        machine_->Request(*node, seconds, normalizedTime);
    } else {
        Debug::LogWarning(fmt::format("the animator of '{}' has no state '{}'", Name(), state));
    }
    return node.has_value();
}

AnimatorStateInfo Animator::CurrentState() {
    // The front state is the current one; during a transition the back one is being entered.
    return Machine() ? machine_->InfoOf(machine_->States().front()) : AnimatorStateInfo{};
}

bool Animator::IsInTransition() {
    return Machine() && machine_->States().size() > 1;
}

AnimationClip* Animator::CurrentClip() {
    return Machine() ? machine_->States().front().playhead.Clip() : nullptr;
}

AnimationClip* Animator::EnteringClip() {
    return IsInTransition() ? machine_->States().back().playhead.Clip() : nullptr;
}

void Animator::Step(float seconds) {
    if (!Machine()) return;
    // A notice may replace the controller or destroy the animator; the step then ends early.
    const std::shared_ptr<StateMachine> machine = machine_;
    const auto goesOn = [&] { return IsAlive() && machine == machine_; };

    machine->BeginStep();
    if (!goesOn()) return;
    Vector3 travel;
    // Travel is blended by weight: 2 units at 0.25 and 4 at 0.75 give 3.5. Transit runs afterwards
    // and may change the states, so the pose needs its own loop.
    for (auto& state : machine->States())
        travel += Move(state.playhead, seconds * machine->SpeedOf(state)) * state.weight;
    // Recorded even when applyRootMotion is off.
    deltaPosition_ = GetTransform().LocalToWorld().MultiplyVector(travel);

    machine->Transit(seconds);
    if (!goesOn()) return;
    for (const auto& state : machine->States()) AddToPose(state.playhead, state.weight);
    ShowPose();

    // The order matters: a replaced machine gets no EndStep, and IsAlive is asked again after it,
    // before the transform is touched.
    if (!goesOn() || machine->EndStep() || !applyRootMotion || !IsAlive()) return;
    GetTransform().SetPosition(GetTransform().Position() + deltaPosition_);
}

}  // namespace Engine
