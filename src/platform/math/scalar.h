#pragma once

#include <cmath>
#include <limits>

namespace Engine::Math {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180;
constexpr float kRad2Deg = 180 / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Drops the fraction. Defined for every input: out-of-range values saturate and NaN gives 0.
template <class Integer = int>
constexpr Integer TruncateToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// Unlike std::clamp, defined for crossed bounds: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// In doubles, because the span between values far apart need not be a float.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01(static_cast<float>((double{value} - from) / (double{to} - from)));
}

/// Equal but for rounding errors.
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest signed turn, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// One step of critically damped smoothing that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The spring behind the scalar and vector forms of smooth damping.
struct DampedSpring {
    DampedSpring(float smoothTime, float deltaTime);

    /// What is left of `offset` (current - target) after the step.
    template <class T>
    T Step(T offset, T& velocity) const {
        const T pull = (velocity + offset * omega) * deltaTime;
        velocity = (velocity - pull * omega) * decay;
        return (offset + pull) * decay;
    }

    float smoothTime, deltaTime, omega, decay;
};

}  // namespace Engine::Math
