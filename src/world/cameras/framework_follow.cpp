/*
 * Adds automatic focus and child cameras to the shared follow pass. The focus is refreshed before
 * the base pass, so that the comparison and the easing see this frame's position; the child
 * cameras get their field of view after the main one.
 */
#include "world/cameras/framework_follow.h"

#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

namespace {
constexpr float kDefaultLag = 0.6f;
}

CameraFollowBase::CameraFollowBase()
    : FollowCamera(std::make_shared<CameraFollowArg>(), std::make_shared<CameraShake>(), kDefaultLag) {}

void CameraFollowBase::SetAutoFocusTransfrom(Transform& transform) {
    autoFocusTrs_ = transform;
    // Set at once, so that a jump before the next late update already goes to the new focus.
    toArg->focusPos = transform.Position();
}

void CameraFollowBase::Awake() {
    FollowCamera::Awake();
    for (Camera* camera : GetSceneObject().GetComponentsInChildren<Camera>(true)) {
        // The search also returns the object's own camera, which the base class writes.
        if (camera != camera_.Get()) childrenCameras_.emplace_back(camera);
    }
}

void CameraFollowBase::LateUpdate() {
    if (autoFocusTrs_) toArg->focusPos = autoFocusTrs_->Position();
    FollowCamera::LateUpdate();
}

void CameraFollowBase::Place() {
    FollowCamera::Place();
    for (auto child = childrenCameras_.rbegin(); child != childrenCameras_.rend(); ++child) {
        if (*child) (*child)->fieldOfView = curArg->fov;
    }
}

void CameraCurveFollow::ApplyParameters() {
    // Drops x, as the pivot line runs along it: moving the focus sideways must not tilt the
    // camera.
    const Vector3 fromPivot = curArg->focusPos - pivot_;
    LookFrom(Orbit(Normalized(Vector3{0, fromPivot.y, fromPivot.z}), -curArg->pitchAngle));
}

}  // namespace Framework
