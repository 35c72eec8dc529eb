/*
 * Turns the object towards its target every frame, taking the main camera's transform as the
 * target when it has none.
 */
#include "world/cameras/look_at.h"

#include "platform/render/camera.h"

namespace Velk {

void LookAt::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    if (!target) target = camera->GetTransform();
    Engine::Vector3 point = target->Position();
    // At the object's own height the point lies level with it, so it never pitches.
    if (lockY) point.y = GetTransform().Position().y;
    GetTransform().LookAt(point);
}

}  // namespace Velk
