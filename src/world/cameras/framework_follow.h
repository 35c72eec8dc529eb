#pragma once

#include <vector>

#include "world/cameras/follow_camera.h"

// The framework's family of follow cameras.
namespace Framework {

using Cameras::ShakeMode;
/// How a following camera keeps to its target: the settings of `Cameras.FollowArg`, under the framework's name.
class CameraFollowArg final : public Cameras::FollowArg {};
/// Keeps its done flag until the next shake, so that its camera's pass, once a shake has ended, runs every frame.
class CameraShake final : public Cameras::Shaker {
public:
    CameraShake() : Shaker(Cameras::ShakeEnd::KeepsDoneFlag) {}
};

/// Can follow a transform by itself, and gives its field of view, even 0, to the cameras that were below it when it
/// woke.
class CameraFollowBase : public Cameras::FollowCamera {
public:
    /// Follows the transform until it is cleared or destroyed.
    void SetAutoFocusTransfrom(Engine::Transform& transform);
    void ClearAutoFocusTransform() { autoFocusTrs_ = nullptr; }

    void Awake() override;
    void LateUpdate() override;

protected:
    CameraFollowBase();

private:
    void Place() override;

    std::vector<Engine::Handle<Engine::Camera>> childrenCameras_;
    Engine::Handle<Engine::Transform> autoFocusTrs_;
};

/// At yaw 0 the camera is on the -z side of the focus.
class CameraMmoFollow final : public CameraFollowBase {
    void ApplyParameters() override { LookFrom(Orbit(Engine::Vector3::up, -curArg->pitchAngle)); }
};

/// For a world that is rolled round a line parallel to x, the pivot: "above" the focus is away from that line.
class CameraCurveFollow final : public CameraFollowBase {
public:
    void SetPivot(float y, float z) { pivot_ = {0, y, z}; }

private:
    void ApplyParameters() override;

    Engine::Vector3 pivot_;
};

}  // namespace Framework
