#pragma once

#include <vector>

#include "platform/binding/callback.h"
#include "world/cameras/drag_rotation.h"
#include "world/cameras/follow_camera.h"

// The game layer's family of follow cameras.
namespace Velk {

class CameraFollowBase;

using Cameras::ShakeMode;
/// How a following camera keeps to its target: the settings of `Cameras.FollowArg`, under the game's name.
class CameraFollowArg final : public Cameras::FollowArg {};

/// Shakes the game's follow camera; it stops while game time stands still.
class CameraShake final : public Cameras::Shaker {
public:
    CameraShake() : Shaker(Cameras::ShakeEnd::ClearsDoneFlag) {}

    /// False while game time stands still.
    bool isShaking() const override;
};

/// Turns a follow camera with one finger, while it is enabled and the camera lives.
class CameraAdjuster final : public Engine::Shared, public DragRotation {
public:
    explicit CameraAdjuster(CameraFollowBase& camera);

    void SetEnable(bool enable);
    /// Called after each adjustment.
    void SetCameraAdjustHandler(Engine::Callback<> handler) { cameraAdjustHandler_ = std::move(handler); }

private:
    void OnTouchMoved(TouchEventParam& touch);

    bool isEnable_ = false;
    Engine::Handle<CameraFollowBase> cameraFollow_;
    Engine::Callback<> cameraAdjustHandler_;
};

/// Can be turned by touch, and leaves the camera wholly alone while the field of view is 0 or less.
class CameraFollowBase : public Cameras::FollowCamera {
public:
    /// Null until the component wakes.
    CameraAdjuster* Adjuster() const { return cameraAdjuster_.get(); }

    void Awake() override;
    void LateUpdate() override;

    /// The yaw and pitch that the last touch produced.
    const std::shared_ptr<CameraFollowArg> adjustArg = std::make_shared<CameraFollowArg>();
    bool isAdjust = false;  ///< A touch has turned the camera: the next pass jumps instead of easing.

protected:
    CameraFollowBase();

    void OnDestroy() override;

private:
    friend CameraAdjuster;

    void Place() override;

    std::shared_ptr<CameraAdjuster> cameraAdjuster_;
    /// Its own and those that scripts have made: the hub does not keep its listeners alive.
    std::vector<std::shared_ptr<CameraAdjuster>> enabledAdjusters_;
};

/// At yaw 0 the camera is on the +z side of the focus.
class CameraMmoFollow final : public CameraFollowBase {
public:
    /// Jumps there.
    void SetDefaultCameraTransition(Engine::Vector3 position, float yawAngle, float pitchAngle, float dist, float fov);
    /// Eases there; the lag stays in force for later moves.
    void SetCameraTransition(Engine::Vector3 focusPos, float yawAngle, float pitchAngle, float dist, float fov,
                             float smoothLag);
    /// Follows the target closely for `duration` seconds, or until the time of an earlier call is up.
    void SetCameraTransitionWithTarget(Engine::Transform& focusTarget, float yawAngle, float pitchAngle, float dist,
                                       float fov, float duration);
    void ForceCancelForceTarget();
    void Shake(float lifeTime, float magnitude);
    void SetAdjusterEnable(bool enable) { RequireAdjuster().SetEnable(enable); }
    void SetAdjustHandler(Engine::Callback<> handler) { RequireAdjuster().SetCameraAdjustHandler(std::move(handler)); }

    void Update() override;

private:
    void ApplyParameters() override { LookFrom(Orbit(Engine::Vector3::up, curArg->pitchAngle)); }
    CameraAdjuster& RequireAdjuster() const;
    Engine::Routine CancelForceTarget(float delayTime);

    Engine::Handle<Engine::Transform> focusTarget_;
    Cameras::FollowSettings forcedSettings_;
};

}  // namespace Velk
