#pragma once

#include "platform/binding/callback.h"
#include "platform/math/animation_curve.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Engine {
class CharacterCapsule;
}

namespace Velk {

/// Scripted moves of the capsule on its object; moving without one is an error. A spring move, a jump and a
/// linear move replace one another.
class CharacterMotor final : public Engine::Component {
public:
    static constexpr int GravityConstant = 98;

    /// Flies until it lands. Raises, changing nothing, for a velocity that is not finite.
    void Jump(Engine::Vector3 velocity);
    /// Slides, level, to within 0.1 of the destination; `slip` is the share of the rest covered in a second; below
    /// zero, none. Raises, changing nothing, for a destination that is not finite or so far off that the way there is
    /// not.
    void MoveTo(Engine::Vector3 destination, int slip);
    /// Raises, changing nothing, for a destination that is not finite, or so far off that the speed to it is not.
    void MoveToLinearly(Engine::Vector3 destination, float expectedTime, Engine::Callback<> onComplete);
    /// At once.
    void Move(Engine::Vector3 motion);

    /// Sets up MoveByCurve. Both curves are keyed by frame: the first gives the distance towards the destination, the
    /// second the height in the world.
    void SetCurveMotion(Engine::Vector3 destination, Engine::AnimationCurve curveXZ, Engine::AnimationCurve curveY);
    void MoveByCurve(float frame);

    void Update() override;

    float GravityMult = 1;
    float Slip = 10;
    bool UseCurve = false;  ///< Whether a MotionBehaviour follows the curves rather than the root motion.

private:
    enum class MoveType { None, Spring, Jump, Linear };

    Engine::CharacterCapsule& Capsule() const;
    Engine::Vector3 Position() const;
    /// The velocity that reaches the destination in `time`; raises where it, or the destination, is not finite.
    Engine::Vector3 RequireReachable(Engine::Vector3 destination, float time) const;
    void StepSpring(float deltaTime);
    void StepJump(float deltaTime);
    void StepLinear(float deltaTime);
    void Rest();

    MoveType moveType_ = MoveType::None;
    Engine::Vector3 moveVelocity_;  ///< Of a curve motion, its direction.
    Engine::Vector3 startPosition_, destination_;
    float expectedTime_ = 1;
    Engine::AnimationCurve curveXZ_, curveY_;
    Engine::Callback<> onComplete_;
};

}  // namespace Velk
