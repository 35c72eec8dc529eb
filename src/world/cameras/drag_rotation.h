#pragma once

namespace Velk {

class TouchEventParam;

/// How a dragging finger turns a camera.
class DragRotation {
public:
    float MinSarAmassOffset = 25;              ///< The squared pixels that a finger must have moved.
    float PitchSpeed = 0.1f, YawSpeed = 0.1f;  ///< Degrees for each pixel.
    float PitchSpeedWin = 0.8f, YawSpeedWin = 0.8f;
    float MinPitchAngle, MaxPitchAngle;
    float FovSpeed = 7, MinFov = 40, MaxFov = 40;  ///< Kept for the scripts.

protected:
    DragRotation(float minPitchAngle, float maxPitchAngle)
        : MinPitchAngle(minPitchAngle), MaxPitchAngle(maxPitchAngle) {}

    /// Adds the frame's movement to the angles: the yaw wraps, the pitch is clamped, and an angle that would not be
    /// finite stays as it was. False for a touch that is no drag over the scene.
    bool Turn(const TouchEventParam& touch, float& yaw, float& pitch) const;

private:
    static void KeepFinite(float& angle, float turned);
};

}  // namespace Velk
