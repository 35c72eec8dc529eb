/*
 * Stateless helpers for one step of movement, limiting acceleration, speed and turn in the ground
 * plane.
 */
#include "platform/navigation/steering.h"

namespace Engine::Steering {

// A deltaTime of zero or NaN fails the test and gives no acceleration, so nothing is divided by
// it.
Vector2 AccelerationTowards(Vector2 wanted, Vector2 velocity, float maxAcceleration, float deltaTime) {
    return deltaTime > 0 ? ClampLength((wanted - velocity) / deltaTime, maxAcceleration) : Vector2{};
}

Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float slowdown, Vector2 facing) {
    const float alignment = Dot(Normalized(velocity), Normalized(facing));
    // Full speed lasts to 60 degrees off `facing`, where alignment is 0.5; at 90 degrees the
    // factor is 0.5, and from an alignment of -0.3 down it is 0.2.
    return ClampLength(velocity, maxSpeed * slowdown * Math::Clamp(alignment + 0.5f, 0.2f, 1.0f));
}

Quaternion TurnTowards(Quaternion from, Vector2 direction, float maxDegrees) {
    if (std::isnan(maxDegrees)) return from;
    return RotateTowards(from, Quaternion::LookRotation(ToWorld(direction)), maxDegrees);
}

}  // namespace Engine::Steering
