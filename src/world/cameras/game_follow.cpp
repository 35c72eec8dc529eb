/*
 * Adds touch control and timed targets to the shared follow pass. A drag writes its angles
 * straight into the target settings and raises isAdjust, which makes the next late update jump and
 * then record the angles. A forced target works through Update, which rewrites the target settings
 * in each frame until the timer or a cancel clears it.
 */
#include "world/cameras/game_follow.h"

#include "platform/runtime/time.h"
#include "world/input/touch_dispatcher.h"

namespace Velk {

using namespace Engine;

namespace {
constexpr float kDefaultLag = 0.3f;
constexpr float kForcedTargetLag = 0.03f;
constexpr float kShakeDecreaseRate = 0.1f;
}  // namespace

bool CameraShake::isShaking() const {
    return Time::TimeScale() > 0 && Shaker::isShaking();
}

CameraAdjuster::CameraAdjuster(CameraFollowBase& camera) : DragRotation(60, 80), cameraFollow_(camera) {}

void CameraAdjuster::SetEnable(bool enable) {
    // Keeps a repeated call from adding a second listener and a second list entry.
    if (enable == isEnable_) return;
    auto& enabledAdjusters = cameraFollow_->enabledAdjusters_;
    isEnable_ = enable;

    // Without a dispatcher the listener step is skipped, but the list of enabled adjusters is
    // still kept up to date.
    TouchDispatcher* hub = enable ? TouchDispatcher::Instance() : TouchDispatcher::Existing();
    if (hub && !hub->GetIsMobile()) {
        // Replaces the ordinary speeds, so off mobile the Win values are the ones to tune: by
        // default 0.8 degrees for each pixel instead of 0.1.
        PitchSpeed = PitchSpeedWin;
        YawSpeed = YawSpeedWin;
    }
    const TouchListener listener{this, &CameraAdjuster::OnTouchMoved};
    if (enable) {
        if (hub) hub->AddTouchMovedListener(listener);
        enabledAdjusters.push_back(SharedFrom(*this));
    } else {
        if (hub) hub->RemoveTouchMovedListener(listener);
        std::erase(enabledAdjusters, SharedFrom(*this));
    }
}

void CameraAdjuster::OnTouchMoved(TouchEventParam& touch) {
    CameraFollowBase* camera = cameraFollow_.Get();
    if (!camera || !Turn(touch, camera->toArg->yawAngle, camera->toArg->pitchAngle)) return;
    // A drag that is held still passes Turn with no movement and raises no flag. The handler still
    // runs if an earlier touch raised it and no late update has cleared it since.
    if (touch.deltaPosition != Vector2{}) camera->isAdjust = true;
    if (camera->isAdjust) cameraAdjustHandler_();
}

CameraFollowBase::CameraFollowBase()
    : FollowCamera(std::make_shared<CameraFollowArg>(), std::make_shared<CameraShake>(), kDefaultLag) {}

void CameraFollowBase::Awake() {
    cameraAdjuster_ = std::make_shared<CameraAdjuster>(*this);
    FollowCamera::Awake();
}

void CameraFollowBase::LateUpdate() {
    if (!isAdjust) return FollowCamera::LateUpdate();
    // Jumping keeps the camera level with the finger and drops any easing velocity, so the view
    // does not drift on afterwards.
    ApplyDirectly();
    adjustArg->yawAngle = toArg->yawAngle;
    adjustArg->pitchAngle = toArg->pitchAngle;
    isAdjust = false;
}

void CameraFollowBase::OnDestroy() {
    // SetEnable erases from enabledAdjusters_, which would upset a loop over it. The exchanged
    // list is separate and keeps each adjuster alive during its call.
    for (const auto& adjuster : std::exchange(enabledAdjusters_, {})) adjuster->SetEnable(false);
}

void CameraFollowBase::Place() {
    if (curArg->fov > 0) FollowCamera::Place();
}

void CameraMmoFollow::SetDefaultCameraTransition(Vector3 position, float yawAngle, float pitchAngle, float dist,
                                                 float fov) {
    toArg->Set({position, yawAngle, pitchAngle, dist, fov});
    ApplyDirectly();
}

void CameraMmoFollow::SetCameraTransition(Vector3 focusPos, float yawAngle, float pitchAngle, float dist, float fov,
                                          float smoothLag) {
    toArg->Set({focusPos, yawAngle, pitchAngle, dist, fov});
    SetSmoothLag(smoothLag);
}

void CameraMmoFollow::SetCameraTransitionWithTarget(Transform& focusTarget, float yawAngle, float pitchAngle,
                                                    float dist, float fov, float duration) {
    SetCameraTransition(focusTarget.Position(), yawAngle, pitchAngle, dist, fov, kForcedTargetLag);
    focusTarget_ = focusTarget;
    // Must follow the call above, which fills toArg. Update restores the angles, distance and
    // field of view from this copy and takes only the position from the target.
    forcedSettings_ = *toArg;
    StartRoutine(CancelForceTarget(duration));
}

Routine CameraMmoFollow::CancelForceTarget(float delayTime) {
    co_await Seconds{delayTime};
    focusTarget_ = nullptr;
}

void CameraMmoFollow::ForceCancelForceTarget() {
    // A timer left running would cut short a later target: after a 5-second hold cancelled at 2,
    // one begun at 3 would end at 5.
    StopAllRoutines();
    focusTarget_ = nullptr;
}

void CameraMmoFollow::Shake(float lifeTime, float magnitude) {
    shaker->Shake(lifeTime, magnitude, ShakeMode::Sphere, kShakeDecreaseRate);
}

void CameraMmoFollow::Update() {
    if (!focusTarget_) return;
    toArg->Set(forcedSettings_);
    toArg->focusPos = focusTarget_->Position();
}

CameraAdjuster& CameraMmoFollow::RequireAdjuster() const {
    // The adjuster is made in Awake, so an earlier call raises an error here instead of
    // dereferencing null.
    if (!Adjuster()) throw Error("the camera '{}' has no adjuster until it has been active", Name());
    return *Adjuster();
}

}  // namespace Velk
