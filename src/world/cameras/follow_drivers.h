#pragma once

#include "platform/scene/scene_object.h"
#include "world/cameras/framework_follow.h"
#include "world/cameras/game_follow.h"

// Components that aim the follow camera on their object from values set in a scene, without any script. Each does
// nothing while one of its transforms is missing.
namespace Cameras {

template <class Follow>
class FollowDriver : public Engine::Component {
public:
    void Awake() override {
        follow_ = GetComponent<Follow>();
        const auto* camera = GetComponent<Engine::Camera>();
        if (fov == 0 && camera) fov = camera->fieldOfView;
    }

    float yawAngle = 0, pitchAngle, dist;
    float fov = 0;  ///< 0: the camera's own, as it is when the component wakes.

protected:
    FollowDriver(float defaultPitch, float defaultDist) : pitchAngle(defaultPitch), dist(defaultDist) {}

    void Aim(Engine::Vector3 focus, float heading = 0) {
        follow_->toArg->Set({focus, yawAngle + heading, pitchAngle, dist, fov});
    }

    Engine::Handle<Follow> follow_;
};

/// Aims at a point `focusYOffset` above a transform.
template <class Follow>
class FocusDriver : public FollowDriver<Follow> {
public:
    FocusDriver() : FollowDriver<Follow>(60, 10) {}

    Engine::Handle<Engine::Transform> focusTransform;
    float focusYOffset = 0;
};

}  // namespace Cameras

namespace Framework {

/// Aims the MMO follow camera on its object at `focusTransform`, with the angles and distance set in the scene.
class CameraMmoFollowForEditor final : public Cameras::FocusDriver<CameraMmoFollow> {
public:
    void Update() override;
};

/// Aims the curve follow camera on its object at `focusTransform`, turning about `pivotTransform`.
class CameraCurveFollowForEditor final : public Cameras::FocusDriver<CameraCurveFollow> {
public:
    void Update() override;

    Engine::Handle<Engine::Transform> pivotTransform;
};

}  // namespace Framework

namespace Velk {

/// Looks at `mount`, and turns with `role`.
class CameraMmoFollowForEditor final : public Cameras::FollowDriver<CameraMmoFollow> {
public:
    CameraMmoFollowForEditor() : FollowDriver(0, 0) {}

    void Update() override;

    Engine::Handle<Engine::Transform> role, mount;
};

}  // namespace Velk
