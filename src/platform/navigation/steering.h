#pragma once

#include "platform/math/quaternion.h"

/// Movement in the ground plane: a Vector2 here is (x, z).
namespace Engine::Steering {

constexpr Vector2 ToPlane(Vector3 v) {
    return {v.x, v.z};
}
constexpr Vector3 ToWorld(Vector2 v, float height = 0) {
    return {v.x, height, v.y};
}

/// The acceleration, of at most `maxAcceleration`, that brings `velocity` towards `wanted` without passing it within
/// `deltaTime`.
Vector2 AccelerationTowards(Vector2 wanted, Vector2 velocity, float maxAcceleration, float deltaTime);

/// Caps the speed at `maxSpeed` * `slowdown`, and down to a fifth of that as the velocity points away from `facing`.
Vector2 ClampVelocity(Vector2 velocity, float maxSpeed, float slowdown, Vector2 facing);

/// `from` turned by at most `maxDegrees` towards facing `direction`. A turn of no number leaves it as it was, where the
/// rotation that it made faced no way at all and came out as facing +z.
Quaternion TurnTowards(Quaternion from, Vector2 direction, float maxDegrees);

}  // namespace Engine::Steering
