#pragma once

#include "platform/scene/transform.h"

namespace Velk {

/// Follows a target along x only, or else orbits it, turned by the right mouse button and zoomed by the wheel. It
/// stays idle while a cutscene plays.
class CameraFollow final : public Engine::Component {
public:
    /// True: orbit. False: along x, from the height, depth and angles of the default pose.
    void SetParamModel(bool ok);
    /// Whether the mouse turns and zooms the orbit. It does to begin with.
    void SetEditorMode(bool ok) { locked_ = !ok; }
    void SetHeight(float value) { height = value; }
    void SetRight(float value) { right = value; }
    void SetDist(float value) { dist = value; }
    /// Turns the camera at once, keeping its roll. In the orbit the angles last only while the mouse is locked out;
    /// otherwise they ease back to its angles.
    void SetAngle(float pitch, float yaw);
    /// Makes the present pose the default one.
    void BackupDefaultPos();

    void Start() override { BackupDefaultPos(); }
    void LateUpdate() override;

    Engine::Handle<Engine::Transform> target;
    float min = -100, max = 100;  ///< The range along x.
    bool paramModel = false;
    float angleX = 0, angleY = 22;  ///< Pitch and yaw, in degrees.
    float dist = 20;
    float height = 2, right = 0;  ///< From the target to the centre of the orbit, along the world's axes.
    float desiredDistance = 0;    ///< Kept for the scripts.

private:
    void ReadMouse();
    void Orbit();

    Engine::Vector3 defaultPos_, defaultEuler_;
    bool locked_ = false;
    float wantedPitch_ = 0, wantedYaw_ = 0;
    float pitchVelocity_ = 0, yawVelocity_ = 0;
};

}  // namespace Velk
