/*
 * Runs the pass that moves a follow camera: ease the settings, let the derived class turn them
 * into a pose, advance the shake, then write the result. ApplyParameters must come before Place,
 * which only writes the stored pose. Awake must have found the camera by then.
 */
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
    ApplyParameters();
    Place();
}

void FollowCamera::LateUpdate() {
    if (!shaker->isShaking() && toArg->IsEqual(*curArg)) return;
    transition_.SmoothSpringParameters(*curArg, *toArg);
    ApplyParameters();
    shaker->StepOffset();
    Place();
}

Vector3 FollowCamera::Orbit(Vector3 rest, float pitchAngle) const {
    return Quaternion::Euler(pitchAngle, curArg->yawAngle, 0) * rest;
}

void FollowCamera::LookFrom(Vector3 fromFocus) {
    const Vector3 focusToCamera = fromFocus * curArg->dist;
    cameraPos = curArg->focusPos + focusToCamera;
    cameraRotation = Quaternion::LookRotation(-focusToCamera);
}

void FollowCamera::Place() {
    camera_->fieldOfView = curArg->fov;
    // The offset enters only the written position, so shakes do not pile up in the pose.
    GetTransform().SetPosition(cameraPos + shaker->Offset());
    GetTransform().SetRotation(cameraRotation);
}

}  // namespace Cameras
