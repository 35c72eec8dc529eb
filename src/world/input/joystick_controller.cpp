/*
 * Turns the events of a stick into movement of the target. A drag's start hands the character from
 * agent_ to mover_, each move sends the mover to a point on the graph just ahead, and the end
 * hands the character back. Meanwhile the touch hub carries a flag that the stick is in use, and
 * MoveSync reports progress to listeners.
 */
#include "world/input/joystick_controller.h"

#include "platform/navigation/nav_system.h"
#include "platform/render/camera.h"
#include "platform/runtime/time.h"
#include "world/input/joystick.h"
#include "world/steering/simple_move.h"

namespace Velk {

using namespace Engine;

namespace {

void ClearStickControl() {
    if (auto* hub = TouchDispatcher::Existing()) hub->JoystrickControl = false;
}

}  // namespace

void JoystickController::Awake() {
    if (!mainCamera) mainCamera = Camera::Main();
    SetTarget(target.Get());
}

// A camera of the same scene may wake after this component.
void JoystickController::Start() {
    if (!mainCamera) mainCamera = Camera::Main();
}

// Once unsubscribed, this component no longer hears the end of a drag, so the flag is cleared
// here.
void JoystickController::OnDisable() {
    Unsubscribe();
    ClearStickControl();
}

Handle<Joystick> JoystickController::GetJoystick() const {
    return joystick_;
}

void JoystickController::SetJoystick(Handle<Joystick> joystick) {
    // Must come before the assignment, while joystick_ still names the old stick. A disabled
    // component leaves subscribing to OnEnable, which would otherwise add the callbacks a second
    // time.
    Unsubscribe();
    joystick_ = std::move(joystick);
    if (IsActiveAndEnabled()) Subscribe();
}

void JoystickController::Subscribe() {
    if (!joystick_) return;
    joystick_->onMoveStart.Add({this, &JoystickController::OnMoveStart});
    joystick_->onMove.Add({this, &JoystickController::OnMove});
    joystick_->onMoveEnd.Add({this, &JoystickController::OnMoveEnd});
}

void JoystickController::Unsubscribe() {
    if (!joystick_) return;
    joystick_->onMoveStart.Remove({this, &JoystickController::OnMoveStart});
    joystick_->onMove.Remove({this, &JoystickController::OnMove});
    joystick_->onMoveEnd.Remove({this, &JoystickController::OnMoveEnd});
}

bool JoystickController::IsActivated() const {
    return joystick_->IsActivated();
}

void JoystickController::SetActivated(bool activated) {
    joystick_->SetActivated(activated);
}

void JoystickController::EndJoystick() {
    joystick_->EndJoystick();
}

void JoystickController::SetJoystickTouchBegan(TouchEventParam& touch) {
    if (joystick_) joystick_->OnTouchBegan(touch);
}

void JoystickController::SetTarget(Transform* character) {
    target = character;
    agent_ = character ? character->GetComponent<PlayerSteer>() : nullptr;
    mover_ = character ? character->GetComponent<SimpleMove>() : nullptr;
    if (mover_) mover_->SetJoystickController(this);
}

bool JoystickController::HasMover() const {
    return mover_ && mover_->target;
}

void JoystickController::OnMoveStart() {
    if (!target) return;
    if (auto* hub = TouchDispatcher::Existing()) {
        hub->JoystrickControl = true;
        hub->LastSteerType = SteerType::Joystick;
    }
    if (mover_) {
        // The agent goes off before the mover comes on, so the two do not steer the character
        // together.
        if (agent_) agent_->SetEnabled(false);  // Which also clears its path.
        mover_->SetEnabled(true);
    }
    // Time and distance for the first report count from here.
    MarkSync();
    onMoveStart();
}

void JoystickController::OnMove(Vector2 stick) {
    // Hiding keeps the press, so a later move can start the drag anew; a disabled camera ends the
    // press instead.
    if (!target || !HasMover() || !mainCamera) return joystick_->SetVisible(false);
    if (!mainCamera->IsActiveAndEnabled()) return EndJoystick();

    const auto nearest = NavSystem::RequireActive().GetNearest(PointAhead(stick), {mover_->graphMask});
    // With no graph point found, the character's own position is the goal.
    mover_->Move(1, nearest ? nearest->position : target->Position());
    onMove();
    MoveSync(false);
}

Vector3 JoystickController::PointAhead(Vector2 stick) const {
    // Only the stick's direction matters: (0, 0.3) and (0, 1) both give a way of (0, 0.5) at a
    // distance of 0.5. A tilted camera also gives the point some height, which the query for the
    // nearest graph point in OnMove deals with.
    const Vector2 way = Normalized(stick) * distance;
    return target->Position() + mainCamera->CameraToWorld().MultiplyVector({way.x, 0, -way.y});
}

void JoystickController::OnMoveEnd() {
    // Even when the character has gone meanwhile, or taps would be ignored from now on.
    ClearStickControl();
    if (!target) return;
    if (mover_) {
        mover_->Stop();
        mover_->SetEnabled(false);
        if (agent_) {
            // Done before the agent is enabled, so that it does not set off for a goal from before
            // the drag.
            if (agent_->target) agent_->target->SetPosition(target->Position());
            agent_->SetEnabled(true);
        }
        MoveSync(true);
    }
    onMoveEnd();
}

void JoystickController::MoveSync(bool force) {
    if (!target || !HasMover()) return;
    const double elapsed = Time::PreciseRealTime() - lastSyncTime_;
    // With a threshold of 6, three units in two seconds are enough for a report, and one unit in
    // two seconds is not. At a standstill the product stays 0.
    if (!force && elapsed * Distance(lastSyncPosition_, target->Position()) < syncThreshold) return;
    MarkSync();
    const Vector3 goal = mover_->target->Position();
    onMoveSync(goal.x, goal.y, goal.z);
}

void JoystickController::MarkSync() {
    lastSyncTime_ = Time::PreciseRealTime();
    lastSyncPosition_ = target->Position();
}

}  // namespace Velk
