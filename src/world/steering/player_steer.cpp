/*
 * Turns a requested point into a path and reports the arrival to listeners. SetTargetPosition
 * moves the steer target, and SearchPath requests a path to wherever that target stands. The event
 * type and grid index stored on the way are handed to onTargetReached. Awake must have run first,
 * as it makes the target.
 */
#include "world/steering/player_steer.h"

#include "platform/navigation/nav_system.h"
#include "world/input/touch_dispatcher.h"
#include "world/steering/character_body.h"

namespace Velk {

void PlayerSteer::Awake() {
    CharacterAgent::Awake();
    target = CharacterBody::NewSteerTarget(*this, GetTransform());
    // Kept apart from the public target, so that OnDestroy destroys the object made here even if
    // target is pointed elsewhere.
    steerTarget_ = target->GetSceneObject();
}

void PlayerSteer::OnDestroy() {
    Engine::Destroy(steerTarget_.Get());
}

bool PlayerSteer::IsMainRole() const {
    return GetSceneObject().CompareTag("MainRole");
}

void PlayerSteer::SetTargetPosition(Engine::Vector3 point, int eventType) {
    Engine::NavSystem* system = Engine::NavSystem::Active();
    if (!canSearch || !system) return;

    if (const auto nearest = system->GetNearest(point); nearest && nearest->node.IsGridNode())
        targetIndex_ = nearest->node.Index();
    // Undoes an earlier Joystick mark, which would keep OnTargetReached silent for the main role.
    if (auto* hub = IsMainRole() ? TouchDispatcher::Instance() : nullptr) hub->LastSteerType = SteerType::Click;
    if (target) target->SetPosition(point);
    SearchPath();
    currentEventType_ = eventType;
    onTarget(-1, targetIndex_);
}

void PlayerSteer::SetTargetToFootpoint() {
    if (target) target->SetPosition(Body().Position());
}

void PlayerSteer::SearchPath() {
    if (!target) throw Engine::Error("Target is null");
    RequestPath(target->Position(), graphMask);
}

void PlayerSteer::OnTargetReached() {
    const TouchDispatcher* hub = TouchDispatcher::Existing();
    if (IsMainRole() && hub && hub->LastSteerType == SteerType::Joystick) return;
    onTargetReached(currentEventType_, targetIndex_, false);
}

}  // namespace Velk
