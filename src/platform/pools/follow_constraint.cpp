/*
 * Places the object at its target's position plus an offset on each LateUpdate, and copies the
 * rotation too if `followRotation` is set.
 */
#include "platform/pools/follow_constraint.h"

namespace Engine {

void FollowConstraint::LateUpdate() {
    if (!target) return;
    if (followRotation) GetTransform().SetRotation(target->Rotation());
    GetTransform().SetPosition(target->Position() + (followRotation ? target->TransformDirection(offset) : offset));
}

}  // namespace Engine
