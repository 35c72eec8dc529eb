/*
 * Compares, wraps and smooths floats and angles. The angle functions reduce a difference to its
 * shortest turn through Repeat, then hand it to the plain arithmetic; SmoothDamp takes its step
 * from DampedSpring, and the caller carries the velocity.
 */
#include "platform/math/scalar.h"

#include <algorithm>

namespace Engine::Math {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The fixed floor lets 0 equal 0, as the comparison is strict and the relative tolerance is
    // then 0.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // The floor wraps negatives upwards: -30 in 360 gives 330. Clamp absorbs rounding at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

DampedSpring::DampedSpring(float time, float step) : smoothTime(std::max(0.0001f, time)), deltaTime(step) {
    omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive `x`, so long steps do not blow
    // up.
    decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    const DampedSpring spring(smoothTime, deltaTime);
    const float reach = maxSpeed * spring.smoothTime;
    const float offset = Clamp(current - target, -reach, reach);
    // Without a speed limit in play the exact target is kept, since current - offset could round
    // to a neighbouring value.
    const float goal = offset == current - target ? target : current - offset;
    const float result = goal + spring.Step(offset, velocity);
    // Equal answers mean the step has reached or passed the target, so it stops there with no
    // velocity left.
    if ((target - current > 0) != (result > target)) return result;
    velocity = 0;
    return target;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

}  // namespace Engine::Math
