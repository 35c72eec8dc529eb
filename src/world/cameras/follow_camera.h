#pragma once

#include "platform/render/camera.h"
#include "world/cameras/follow_arg.h"
#include "world/cameras/shaker.h"

namespace Cameras {

/// Eases the camera on its object from `curArg` to `toArg` in the late update, and shakes it. At rest it writes
/// nothing, so that other code may move the camera.
class FollowCamera : public Engine::Component {
public:
    /// Jumps to `toArg`.
    void ApplyDirectly();
    float SmoothLag() const { return transition_.smoothLag; }
    void SetSmoothLag(float lag) { transition_.smoothLag = lag; }

    void Awake() override;
    void LateUpdate() override;

    const std::shared_ptr<FollowArg> toArg, curArg;
    const std::shared_ptr<Shaker> shaker;

protected:
    /// Takes the family's own classes of record and shaker.
    template <class Arg, class Shake>
    FollowCamera(std::shared_ptr<Arg> target, std::shared_ptr<Shake> shake, float smoothLag)
        : toArg(std::move(target)), curArg(std::make_shared<Arg>()), shaker(std::move(shake)), transition_(smoothLag) {}

    /// The pose model: sets `cameraPos` and `cameraRotation` for `curArg`.
    virtual void ApplyParameters() = 0;
    /// `rest` tilted by `pitchAngle` about x, then turned by the current yaw.
    Engine::Vector3 Orbit(Engine::Vector3 rest, float pitchAngle) const;
    /// The pose `curArg->dist` away from the focus in the direction `fromFocus`, looking back at the focus.
    void LookFrom(Engine::Vector3 fromFocus);
    /// Writes the field of view and the shaken pose.
    virtual void Place();

    Engine::Handle<Engine::Camera> camera_;
    Engine::Vector3 cameraPos;
    Engine::Quaternion cameraRotation;

private:
    CameraFollowTransition transition_;
};

}  // namespace Cameras
