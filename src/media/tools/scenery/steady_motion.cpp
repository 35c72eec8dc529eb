/*
 * Turns and moves scenery steadily, or holds it at a direction. The turner and the mover add a
 * step to the transform in each frame once their delay has run out, so their motion builds on
 * whatever the transform holds. The fixed rotation and the camera follower overwrite the rotation
 * instead.
 */
#include "media/tools/scenery/steady_motion.h"

#include "media/effects/sorel_rotate.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/runtime/time.h"
#include "platform/scene/transform.h"

namespace Framework {

using namespace Engine;

namespace {

/// Counts `delay` down by the frame's time, if any of it is left.
bool IsWaiting(float& delay) {
    // Written so that a delay that is not a number means no wait. The frame that uses up the delay
    // still waits, and its excess is not made up: 0.05 left in a frame of 0.1 seconds ends at
    // -0.05.
    if (!(delay > 0)) return false;
    delay -= Time::DeltaTime();
    return true;
}

}  // namespace

void FixedWorldRotation_ForArtist::Start() {
    if (!runInPlayingMode) SetEnabled(false);
}

void FixedWorldRotation_ForArtist::LateUpdate() {
    GetTransform().SetEulerAngles({xRotation, yRotation, zRotation});
}

void RotateThis_ForArtist::Start() {
    if (isOffsetRandom) offset = Random::Value() * 360;
    const auto startAngle = [this](float speed) { return speed > 0 ? offset : 0; };
    GetTransform().Rotate({startAngle(rotationSpeedX), startAngle(rotationSpeedY), startAngle(rotationSpeedZ)});
}

void RotateThis_ForArtist::Update() {
    if (!IsWaiting(delayTime)) Velk::Spin(GetTransform(), {rotationSpeedX, rotationSpeedY, rotationSpeedZ}, true);
}

void MoveThis_ForArtist::Update() {
    if (IsWaiting(delayTime)) return;
    const Vector3 step = Vector3{translationSpeedX, translationSpeedY, translationSpeedZ} * Time::DeltaTime();
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + (isLocalSpace ? transform.TransformDirection(step) : step));
}

void LookAtCamera_ForArtist::Start() {
    // Without a main camera the current one serves; with neither, the handle stays empty and
    // `Update` does nothing.
    if (const Camera* camera = Camera::Main() ? Camera::Main() : Camera::Current()) camera_ = camera->GetTransform();
}

void LookAtCamera_ForArtist::Update() {
    if (!camera_) return;
    Vector3 toCamera = camera_->Position() - GetTransform().Position(), turn;
    // The turn is not about the axis in the mode's name. Content is tuned to that.
    if (followMode == FollowMode::XZ_Y) {
        // Ignoring the difference in height keeps the direction level.
        toCamera.y = 0;
        turn.x = offsetDegree;
    } else if (followMode == FollowMode::YZ_X) {
        toCamera.x = 0;
        turn.y = offsetDegree;
    }
    // The turn stands on the right of the product, so it is about the object's own axes after it
    // has faced the camera.
    GetTransform().SetRotation(Quaternion::LookRotation(toCamera) * Quaternion::Euler(turn));
}

}  // namespace Framework
