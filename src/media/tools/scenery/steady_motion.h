#pragma once

#include "platform/math/quaternion.h"
#include "platform/scene/component.h"

// Scenery that turns or moves at an even rate, or keeps a direction. Angles are in degrees, times in game time.
namespace Framework {

/// Holds its object at a fixed rotation in the world, whatever its parents do.
class FixedWorldRotation_ForArtist final : public Engine::Component {
public:
    void Start() override;
    /// Late, so that the parents have made this frame's moves.
    void LateUpdate() override;

    bool runInPlayingMode = true;
    float xRotation = 0, yRotation = 0, zRotation = 0;
};

/// Turns its object at an even speed about each axis, in degrees a second.
class RotateThis_ForArtist final : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    float rotationSpeedX = 90, rotationSpeedY = 0, rotationSpeedZ = 0;
    float delayTime = 0;
    float offset = 0;  ///< The angle to start from, on the axes whose speed is above 0.
    bool isOffsetRandom = true;
};

/// Moves its object at an even speed along each axis, in units a second.
class MoveThis_ForArtist final : public Engine::Component {
public:
    void Update() override;

    float translationSpeedX = 0, translationSpeedY = 1, translationSpeedZ = 0;
    bool isLocalSpace = true;
    float delayTime = 0;
};

/// Faces the camera that was there in its first frame.
class LookAtCamera_ForArtist final : public Engine::Component {
public:
    enum class FollowMode { Billboard, XZ_Y, YZ_X };

    void SetRotOffsetDegree(float degree) { offsetDegree = degree; }

    void Start() override;
    void Update() override;

    float offsetDegree = 180;
    FollowMode followMode = FollowMode::YZ_X;

private:
    Engine::Handle<Engine::Transform> camera_;
};

}  // namespace Framework
