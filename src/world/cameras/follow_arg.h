#pragma once

#include "platform/math/vector.h"
#include "platform/object/shared.h"

// The framework and the game layer each have a family of follow cameras. What the two share is in namespace Cameras.
namespace Cameras {

/// Where a follow camera stands. Angles are in degrees; the pitch is measured from straight above the focus.
struct FollowSettings {
    Engine::Vector3 focusPos;
    float yawAngle = 0;
    float pitchAngle = 0;
    float dist = 0;
    float fov = 0;
};

/// Settings that a camera and the scripts hold together.
class FollowArg : public Engine::Shared, public FollowSettings {
public:
    void Set(const FollowSettings& settings) { FollowSettings::operator=(settings); }
    void Copy(const FollowArg& other) { Set(other); }
    void SetFocusPos(float x, float y, float z) { focusPos = {x, y, z}; }
    /// Within 0.01 in every number. Angles a full turn apart differ.
    bool IsEqual(const FollowArg& other) const;
};

/// Eases one set of settings towards another.
class CameraFollowTransition {
public:
    explicit CameraFollowTransition(float lag) : smoothLag(lag) {}

    /// One frame's step; angles go the short way round. A number of `to` that is not finite is no place to go, so
    /// that number of `cur` holds; one of `cur` that is not finite takes the target at once.
    void SmoothSpringParameters(FollowSettings& cur, const FollowSettings& to);
    /// Takes every finite number of `to` at once and stops all easing.
    void Jump(FollowSettings& cur, const FollowSettings& to);
    void Clear() { velocity_ = {}; }

    float smoothLag;  ///< Seconds.

private:
    FollowSettings velocity_;
};

}  // namespace Cameras
