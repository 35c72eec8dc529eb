#pragma once

#include "platform/math/vector.h"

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

}  // namespace Engine::Steering
