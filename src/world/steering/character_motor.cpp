/*
 * Moves the capsule on its object, with at most one scripted move running at a time. Jump, MoveTo
 * and MoveToLinearly check their input, store it and then set moveType_, which Update reads each
 * frame to choose the step. Move and MoveByCurve act at once and leave moveType_ alone. A jump and
 * a linear move keep a velocity in moveVelocity_, while a curve motion keeps a direction there.
 */
#include "world/steering/character_motor.h"

#include <cmath>

#include "platform/physics/character_capsule.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using Engine::Vector3;

Engine::CharacterCapsule& CharacterMotor::Capsule() const {
    auto* capsule = GetComponent<Engine::CharacterCapsule>();
    if (!capsule) throw Engine::Error("'{}' has no Engine.CharacterCapsule to move", Name());
    return *capsule;
}

Vector3 CharacterMotor::Position() const {
    return GetTransform().Position();
}

void CharacterMotor::Jump(Vector3 velocity) {
    if (!IsFinite(velocity)) throw Engine::Error("'{}' cannot jump at a velocity that is not finite", Name());
    moveVelocity_ = velocity;
    moveType_ = MoveType::Jump;
}

void CharacterMotor::MoveTo(Vector3 destination, int slip) {
    // A time of 1 makes the checked velocity the way itself, so two finite points whose difference
    // overflows, such as x = 3e38 and x = -3e38, are refused.
    RequireReachable(destination, 1);
    destination_ = destination;
    Slip = static_cast<float>(slip);
    moveType_ = MoveType::Spring;
}

void CharacterMotor::MoveToLinearly(Vector3 destination, float expectedTime, Engine::Callback<> onComplete) {
    constexpr float kShortestTime = 0.01f;
    // The order of the arguments matters: std::max returns the first when the comparison fails, so
    // a NaN time becomes 0.01, as zero and negative times do.
    const float time = std::max(kShortestTime, expectedTime);
    moveVelocity_ = RequireReachable(destination, time);
    expectedTime_ = time;
    destination_ = destination;
    moveType_ = MoveType::Linear;
    onComplete_ = std::move(onComplete);
}

// Each frame's step is a share of the way, and a way that is not finite would fail every step until the move ended.
Vector3 CharacterMotor::RequireReachable(Vector3 destination, float time) const {
    if (!IsFinite(destination)) throw Engine::Error("'{}' cannot move to a place that is not finite", Name());
    const Vector3 way = destination - Position(), velocity = way / time;
    // A short time enlarges the way: at 0.01 seconds the velocity is 100 times as long, and can
    // overflow where the way does not.
    if (!IsFinite(velocity)) {
        throw Engine::Error("'{}' cannot move to ({}, {}, {}), so far off, in {} seconds", Name(), destination.x,
                            destination.y, destination.z, time);
    }
    return velocity;
}

void CharacterMotor::Move(Vector3 motion) {
    Capsule().Move(motion);
}

void CharacterMotor::SetCurveMotion(Vector3 destination, Engine::AnimationCurve curveXZ,
                                    Engine::AnimationCurve curveY) {
    startPosition_ = Position();
    moveVelocity_ = Normalized(destination - startPosition_);
    curveXZ_ = std::move(curveXZ);
    curveY_ = std::move(curveY);
    UseCurve = true;
}

void CharacterMotor::MoveByCurve(float frame) {
    const Vector3 point = startPosition_ + moveVelocity_ * curveXZ_.Evaluate(frame);
    // The motion runs from the present position to an absolute point, so a blocked frame is made
    // up later. From a start at (2, 0, 0) along x, curve values of 3 and 1.5 give (5, 1.5, 0); a
    // capsule at (4, 1, 0) is then moved by (1, 0.5, 0).
    Move(Vector3{point.x, curveY_.Evaluate(frame), point.z} - Position());
}

void CharacterMotor::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    if (deltaTime <= 0) return;
    switch (moveType_) {
        case MoveType::Spring: return StepSpring(deltaTime);
        case MoveType::Jump: return StepJump(deltaTime);
        case MoveType::Linear: return StepLinear(deltaTime);
        case MoveType::None: return;
    }
}

void CharacterMotor::StepSpring(float deltaTime) {
    constexpr float kNearEnough = 0.1f;
    const Vector3 offset = Scale(destination_ - Position(), {1, 0, 1});
    // The negated test also ends the move when the length is NaN.
    if (!(Length(offset) > kNearEnough)) return Rest();
    // A slip below zero would take the character ever farther off, until no step was finite.
    Move(offset * std::fmax(0.0f, std::fmin(1.0f, deltaTime * Slip)));
}

void CharacterMotor::StepJump(float deltaTime) {
    Move(moveVelocity_ * deltaTime);
    // The ground is tested after the step, since a character that jumps off the ground starts out
    // on it.
    if (Capsule().IsGrounded()) return Rest();
    // A fall that is no number would stay in the velocity, and every later step of the jump would fail on it.
    const float falling = moveVelocity_.y - static_cast<float>(GravityConstant) * GravityMult * deltaTime;
    if (std::isfinite(falling)) moveVelocity_.y = falling;
}

// The last frame goes straight to the destination, whatever way is left. With 0.05 seconds to go
// and frames of 0.02, two steps leave 0.01 and the third arrives.
void CharacterMotor::StepLinear(float deltaTime) {
    if (deltaTime < expectedTime_) {
        expectedTime_ -= deltaTime;
        return Move(moveVelocity_ * deltaTime);
    }
    // The move is ended and the callback taken out before the call, so that the callback can start
    // another move with a callback of its own and neither is overwritten here.
    moveType_ = MoveType::None;
    Move(destination_ - Position());
    std::exchange(onComplete_, {})();
}

void CharacterMotor::Rest() {
    moveType_ = MoveType::None;
    moveVelocity_ = {};
}

}  // namespace Velk
