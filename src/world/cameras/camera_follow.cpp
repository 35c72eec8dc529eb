/*
 * Places the camera in the late update, in one of two ways. In the orbit, mouse input moves the
 * wanted angles, the real angles ease after them, and the pose is derived from the result.
 * Otherwise only x changes, so height, depth and angles stay as SetParamModel restored them from
 * the stored default pose.
 */
#include "world/cameras/camera_follow.h"

#include "platform/input/input.h"
#include "platform/runtime/time.h"
#include "world/cutscene/playback.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr int kRightButton = 1;
constexpr float kYawRate = 7, kPitchRate = 4, kZoomRate = 10;
constexpr float kMinPitch = -60, kMaxPitch = 85;
constexpr float kSmoothTime = 0.1f;

float LimitPitch(float pitch) {
    // Corrects by one turn at most before clamping: -370 becomes -10 and is kept, while -100 is
    // clamped to -60.
    if (pitch < -360) pitch += 360;
    if (pitch > 360) pitch -= 360;
    return Math::Clamp(pitch, kMinPitch, kMaxPitch);
}

}  // namespace

void CameraFollow::SetParamModel(bool ok) {
    if (!ok) {
        Transform& own = GetTransform();
        // Keeps x, which the late update sets from the target. It never writes y and z in this
        // mode, so they must be put back here.
        own.SetPosition({own.Position().x, defaultPos_.y, defaultPos_.z});
        own.SetEulerAngles(defaultEuler_);
    }
    paramModel = ok;
}

void CameraFollow::SetAngle(float pitch, float yaw) {
    angleX = pitch;
    angleY = yaw;
    Transform& own = GetTransform();
    own.SetRotation(Quaternion::Euler(angleX, angleY, own.EulerAngles().z));
}

void CameraFollow::BackupDefaultPos() {
    defaultPos_ = GetTransform().Position();
    defaultEuler_ = GetTransform().EulerAngles();
}

void CameraFollow::LateUpdate() {
    if (Cutscene::Playback::Get().IsPlayingAnimaion || !target) return;
    if (paramModel) {
        if (!locked_) ReadMouse();
        Orbit();
    } else {
        const Vector3 position = GetTransform().Position();
        GetTransform().SetPosition({Math::Clamp(target->Position().x, min, max), position.y, position.z});
    }
}

void CameraFollow::ReadMouse() {
    const Input& input = Input::Get();
    if (input.GetMouseButton(kRightButton)) {
        // The yaw is not wrapped, since SmoothDamp treats it as a plain number: turning 370 into
        // 10 would swing the camera back almost a full turn.
        wantedYaw_ += input.GetAxis("Mouse X") * kYawRate;
        wantedPitch_ = LimitPitch(wantedPitch_ - input.GetAxis("Mouse Y") * kPitchRate);
    }
    // Runs without the button too, so that a turn glides to its end after the release.
    angleX = Math::SmoothDamp(angleX, wantedPitch_, pitchVelocity_, kSmoothTime, Time::DeltaTime());
    angleY = Math::SmoothDamp(angleY, wantedYaw_, yawVelocity_, kSmoothTime, Time::DeltaTime());
    dist -= input.GetAxis("Mouse ScrollWheel") * kZoomRate;
}

void CameraFollow::Orbit() {
    Transform& own = GetTransform();
    const Quaternion rotation = Quaternion::Euler(angleX, angleY, own.EulerAngles().z);
    // Backs away from the orbit centre along the view direction, which keeps that centre in the
    // middle of the picture.
    own.SetPosition(target->Position() + Vector3{right, height, 0} - rotation * Vector3::forward * dist);
    own.SetRotation(rotation);
}

}  // namespace Velk
