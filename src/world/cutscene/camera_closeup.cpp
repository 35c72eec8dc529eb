/*
 * Places a camera at a blended distance and angle round a subject and turns it to a blended point.
 * Init reads both ends from a script table, and Begin copies the subject's pose onto this object.
 * Each placement then starts from that copy, so later movement of the subject is not followed.
 */
#include "world/cutscene/camera_closeup.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {
constexpr float kLeastDistance = 0.001f;
}

void CameraCloseup::Init(const ScriptTable& table) {
    ReadCommonKeys(table);
    cameraDisS = table.Get<float>("cameraDistS");
    cameraDisE = table.Get<float>("cameraDistE");
    lookAtE = table.Get<Vector3>("lookAtE");
    lookAtS = table.Get<Vector3>("lookAtS");
    cameraAngleE = table.Get<Vector3>("cameraAngleE");
    cameraAngleS = table.Get<Vector3>("cameraAngleS");
}

void CameraCloseup::UpdateCamera(Camera& camera, Vector3 lookAt, float per) {
    if (cameraDisS <= 0) cameraDisS = kLeastDistance;
    if (cameraDisE <= 0) cameraDisE = kLeastDistance;
    const Vector3 angles = LerpUnclamped(cameraAngleS, cameraAngleE, per) + GetTransform().EulerAngles();
    const Vector3 toCamera =
        Quaternion::Euler(angles) * Vector3{0, 0, Math::LerpUnclamped(cameraDisS, cameraDisE, per)};
    // Both terms are offsets from `lookAt`, so their difference is the view direction.
    camera.GetTransform().SetRotation(Quaternion::LookRotation(LerpUnclamped(lookAtS, lookAtE, per) - toCamera));
    camera.GetTransform().SetPosition(lookAt + toCamera);
}

void CameraCloseup::DrawGizmo() {
    if (IsDone()) Place(currEditTime);
}

void CameraCloseup::Begin() {
    if (!parent_) return;
    GetTransform().SetPosition(parent_->Position());
    GetTransform().SetRotation(parent_->Rotation());
}

}  // namespace Velk::Cutscene
