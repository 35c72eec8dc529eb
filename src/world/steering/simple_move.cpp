/*
 * Steers a capsule straight towards its target, carrying the planar and vertical velocity from
 * frame to frame. Move sets the target's position and the speed scale; Update then either clears
 * the planar velocity or runs Step. Step works out the new velocity, turns the body, moves the
 * capsule and last reads whether it is grounded. Start has to run before Move, because it supplies
 * the target.
 */
#include "world/steering/simple_move.h"

#include "platform/navigation/steering.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/physics.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "world/input/joystick_controller.h"
#include "world/steering/character_body.h"

namespace Velk {

using namespace Engine;
using Steering::ToPlane;
using Steering::ToWorld;

namespace {

// Sets the acceleration handed to the steering: a wanted speed of 6 gives 6 / 0.3 = 20 units per
// second squared.
constexpr float kSecondsToFullSpeed = 0.3f;
constexpr float kHeightAfterFall = 5;

}  // namespace

void SimpleMove::Move(float scale, Vector3 point) {
    if (!target) throw Error("the mover has no steer target; it gets one in its first frame");
    scale_ = scale;
    target->SetPosition(point);
}

void SimpleMove::SetControllerTarget(SceneObject& object) {
    body_ = object.GetTransform();
    // Only a controller set before this call is told of the new body here.
    if (joystickController_) joystickController_->SetTargetGo(body_.Get());
}

void SimpleMove::SetJoystickController(JoystickController* controller) {
    joystickController_ = controller;
}

void SimpleMove::Start() {
    // A shared target is left out of ownTarget_, because the PlayerSteer destroys it. Placing it
    // at the body means that the mover starts with nowhere to go.
    if (const auto* agent = GetComponent<PlayerSteer>(); agent && agent->target) {
        target = agent->target;
        target->SetPosition(Body().Position());
    } else {
        target = CharacterBody::NewSteerTarget(*this, Body());
        ownTarget_ = target->GetSceneObject();
    }
}

void SimpleMove::OnDestroy() {
    Destroy(ownTarget_.Get());
}

void SimpleMove::Update() {
    const float wantedSpeed = speed * scale_;
    // At the default speed of 6 and minimum of 0.8, a scale of 0.1 asks for 0.6 and stands still,
    // while 0.2 asks for 1.2 and moves. Stop relies on this test with its scale of 0.
    if (minSpeed > wantedSpeed) {
        velocity = {};
        velocity2D_ = {};
    } else if (Time::DeltaTime() > 0) {
        Step(wantedSpeed, Time::DeltaTime());
    }
    CharacterBody::ShowSpeed(Body(), wantedSpeed);
    CharacterBody::CatchFall(Body(), kHeightAfterFall);
}

void SimpleMove::Step(float wantedSpeed, float deltaTime) {
    auto* capsule = Body().GetComponent<CharacterCapsule>();
    if (!capsule) throw Error("'{}' has no Engine.CharacterCapsule to move", Body().Name());

    const Vector2 offset = ToPlane(target->Position() - Body().Position());
    const float distance = Length(offset);
    const float slowdown = slowdownDistance > 0 ? std::min(1.0f, distance / slowdownDistance) : 1;
    const Vector2 acceleration = Steering::AccelerationTowards(Normalized(offset) * wantedSpeed, velocity2D_,
                                                               wantedSpeed / kSecondsToFullSpeed, deltaTime);
    const Vector2 steered = Steering::ClampVelocity(velocity2D_ + acceleration * deltaTime, wantedSpeed, slowdown,
                                                    ToPlane(Body().Forward()));
    const Vector3 pull = std::isnan(gravity.x) ? Physics::Gravity() : gravity;
    const Vector3 next = ToWorld(steered, verticalVelocity_) + pull * deltaTime;
    // A script's NaN must not stay in the velocity once the script has mended it.
    if (!IsFinite(next)) return;
    // Taken from the sum rather than from steered, since gravity may have a sideways part.
    velocity2D_ = ToPlane(next);

    Turn(offset, slowdown, deltaTime);
    // The planar step is cut to the distance left so that it cannot overshoot: 6 units a second
    // for 0.02 seconds is 0.12, but from 0.05 away only 0.05 is covered.
    capsule->Move(ToWorld(ClampLength(velocity2D_ * deltaTime, distance), next.y * deltaTime));
    // Zeroed on the ground, or the fall speed would grow with every frame of standing.
    verticalVelocity_ = capsule->IsGrounded() ? 0 : next.y;
    velocity = ToWorld(velocity2D_, verticalVelocity_);
}

// Turning fades out near the target, where the direction to it swings about.
void SimpleMove::Turn(Vector2 direction, float slowdown, float deltaTime) {
    if (direction == Vector2{}) return;
    // A slowdown of 1 gives the full rate. At 0.25 the root is 0.5 and the share 0.2 / 0.7, about
    // 0.29; at 0.09 the root is 0.3 and turning stops.
    const float rate = rotationSpeed * Math::InverseLerp(0.3f, 1, std::sqrt(slowdown));
    Body().SetRotation(Steering::TurnTowards(Body().Rotation(), direction, rate * deltaTime));
}

}  // namespace Velk
