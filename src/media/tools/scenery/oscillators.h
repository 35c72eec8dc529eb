#pragma once

#include "platform/math/animation_curve.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

// Scenery that swings about, or travels to and fro along, one axis, from where it stood in its first frame.
namespace Framework {

/// Swings its object about one axis, by a curve of time.
class SceneFloatRotate_ForArtist final : public Engine::Component {
public:
    enum class Direct { x, y, z };

    void Start() override;
    void Update() override;

    Direct direct = Direct::y;
    Engine::AnimationCurve curve;
    float endAngle = 0;  ///< The turn at a curve value of 1, in degrees.
    float speed = 1;
    float speedRandom = 0;

private:
    Engine::Vector3 startAngles_;
};

/// Moves its object to and fro along one axis, by a curve of time.
class SceneVibrate final : public Engine::Component {
public:
    enum class VibrateDirection { X, Y, Z };

    void Start() override;
    void Update() override;

    VibrateDirection direct = VibrateDirection::Y;
    Engine::AnimationCurve curve;
    float unitLength = 1;
    float speed = 0.1f;
    bool isLocal = false;

private:
    Engine::Vector3 start_;
    double elapsed_ = 0;
};

/// Moves one local coordinate by the game clock. Settings that give no position, such as an empty range, leave the
/// object where it is.
class AxisVibrator : public Engine::Component {
public:
    enum class Direction { x, y, z };
    enum class MyWrapMode { PingPong, Loop };

    void Start() override;
    void Update() override;

    Direction direction = Direction::x;
    MyWrapMode Wrap = MyWrapMode::PingPong;
    float speed = 0;

protected:
    float StartCoordinate() const { return origin_[static_cast<int>(direction)]; }

private:
    virtual float Coordinate() const = 0;

    Engine::Vector3 origin_;
};

/// Between two values of the coordinate.
class VibrateInWorld_ForArtist final : public AxisVibrator {
public:
    void Start() override;

    float RangeUp = 0, RangeDown = 0;

private:
    float Coordinate() const override;
};

/// Between two distances from its start.
class VibrateThis_ForArtist final : public AxisVibrator {
public:
    void Start() override;

    Engine::AnimationCurve curve;
    bool useCurve = false;
    float offset = 0;  ///< Added to the clock.
    float RightLength = 0, LeftLength = 0;
    bool isOffsetRandom = true;

private:
    float Coordinate() const override;
    float LinearFactor(double time) const;
};

}  // namespace Framework
