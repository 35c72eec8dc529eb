/*
 * Swings or moves scenery along one axis, starting from the place or angles that `Start` records.
 * Each `Update` works out the result afresh from that start and a time, instead of adding to the
 * last frame's, so rounding errors do not build up in the transform. For the two vibrators,
 * `AxisVibrator` keeps the origin and writes the position, and they supply the moving value
 * through `Coordinate`.
 */
#include "media/tools/scenery/oscillators.h"

#include "platform/diagnostics/debug.h"
#include "platform/math/random.h"
#include "platform/runtime/time.h"
#include "platform/scene/transform.h"

namespace Framework {

using namespace Engine;

namespace {

template <class Axis>
Vector3 Shifted(Vector3 start, Axis axis, float amount) {
    // The axis enums must keep the order x, y, z, because their values index the vector.
    start[static_cast<int>(axis)] += amount;
    return start;
}

/// What is left of the way covered in `time` after whole laps; not a number for laps of no length.
float WithinLap(float speed, double time, float lap) {
    return static_cast<float>(std::fmod(std::abs(speed) * time, lap));
}

}  // namespace

void SceneFloatRotate_ForArtist::Start() {
    startAngles_ = GetTransform().LocalEulerAngles();
    if (speedRandom != 0) speed += (Random::Value() - 0.5f) * speedRandom;
}

void SceneFloatRotate_ForArtist::Update() {
    const float angle = endAngle * curve.Evaluate(Time::GameTime() * speed);
    GetTransform().SetLocalEulerAngles(Shifted(startAngles_, direct, angle));
}

void SceneVibrate::Start() {
    start_ = isLocal ? GetTransform().LocalPosition() : GetTransform().Position();
}

void SceneVibrate::Update() {
    elapsed_ += Time::DeltaTime();
    const Vector3 position = Shifted(start_, direct, curve.Evaluate(static_cast<float>(elapsed_) * speed) * unitLength);
    if (isLocal) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

void AxisVibrator::Start() {
    origin_ = GetTransform().LocalPosition();
}

void AxisVibrator::Update() {
    Vector3 position = origin_;
    position[static_cast<int>(direction)] = Coordinate();
    if (IsFinite(position)) GetTransform().SetLocalPosition(position);
}

void VibrateInWorld_ForArtist::Start() {
    // Has to run first: `StartCoordinate` reads the origin that it records.
    AxisVibrator::Start();
    if (StartCoordinate() < RangeDown || StartCoordinate() > RangeUp)
        Debug::LogError(GetTransform().Path() + ":起始点必须在RangeDown和RangeUp之间！！！");
}

// Take a range of 0 to 10, a start of 4 and a speed of 1. After 8 seconds `way` is 8, `ahead` 6
// and `beyond` 2. Going to and fro, it has turned at 10 and come back to 8; looping, it has jumped
// from 10 to 0 and risen to 2.
float VibrateInWorld_ForArtist::Coordinate() const {
    const float range = RangeUp - RangeDown;
    const float below = StartCoordinate() - RangeDown, above = RangeUp - StartCoordinate();
    const bool loops = Wrap == MyWrapMode::Loop;
    // A lap to and fro covers the range twice, a looping one once.
    const float way = WithinLap(speed, Time::PreciseGameTime(), loops ? range : 2 * range);

    // It sets out for one end of the range, which is `ahead` away.
    const bool rises = speed > 0;
    const float ahead = rises ? above : below, beyond = way - ahead;
    const float fromThatEnd = beyond < 0 ? -beyond : loops ? range - beyond : range - std::abs(range - beyond);
    return rises ? RangeUp - fromThatEnd : RangeDown + fromThatEnd;
}

void VibrateThis_ForArtist::Start() {
    AxisVibrator::Start();
    if (isOffsetRandom) {
        // A random part of the time that one leg takes: lengths of 0 and 10 at speed 2 give up to
        // 5 seconds.
        offset = std::abs(Random::Value() * (RightLength - LeftLength) / speed);
    } else if (offset == 0) {
        // Makes the linear motion pass through the start at clock zero. With lengths of -2 and 6
        // and speed 2 the offset is 1 second, a quarter of the leg of 8, and a quarter of the way
        // from -2 to 6 is 0.
        offset = -(speed > 0 ? LeftLength : RightLength) / speed;
    }
}

float VibrateThis_ForArtist::Coordinate() const {
    const double time = Time::PreciseGameTime() + offset;
    // With a curve, `Wrap` plays no part; the curve alone decides what happens over time.
    const float factor = useCurve ? curve.Evaluate(static_cast<float>(time) * speed) : LinearFactor(time);
    // Not clamped, so a curve that goes above 1 or below 0 carries the object past the two
    // lengths.
    return StartCoordinate() + Math::LerpUnclamped(LeftLength, RightLength, factor);
}

float VibrateThis_ForArtist::LinearFactor(double time) const {
    const float range = RightLength - LeftLength;
    const double legs = std::abs(speed) * time / range, wholeLegs = std::trunc(legs);
    const bool onWayBack = Wrap == MyWrapMode::PingPong && std::fmod(wholeLegs, 2) != 0;
    const auto share = static_cast<float>(legs - wholeLegs);
    // The way back and a negative speed each turn the share round, and together they cancel out. A
    // range of 8 at speed 2 has done 1.25 legs after 5 seconds: to and fro that gives 0.75, in a
    // loop 0.25.
    return onWayBack != (speed < 0) ? 1 - share : share;
}

}  // namespace Framework
