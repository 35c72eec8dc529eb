#include "world/cameras/follow_camera.h"

#include "platform/scene/scene_object.h"

namespace Cameras {

using namespace Engine;

void FollowCamera::Awake() {
    camera_ = GetComponent<Camera>();
    shaker->SetCameraTransform(&GetTransform());
}

void FollowCamera::ApplyDirectly() {
    transition_.Jump(*curArg, *toArg);
    Place();
}

void FollowCamera::LateUpdate() {
    if (!shaker->isShaking() && toArg->IsEqual(*curArg)) return;
    transition_.SmoothSpringParameters(*curArg, *toArg);
    shaker->StepOffset();
    Place();
}

Vector3 FollowCamera::Orbit(Vector3 rest, float pitchAngle) const {
    return Quaternion::Euler(pitchAngle, curArg->yawAngle, 0) * rest;
}

void FollowCamera::Place() {
    camera_->fieldOfView = curArg->fov;
    const Vector3 fromFocus = FocusToCamera() * curArg->dist;
    GetTransform().SetPosition(curArg->focusPos + fromFocus + shaker->Offset());
    GetTransform().SetRotation(Quaternion::LookRotation(-fromFocus));
}

}  // namespace Cameras
