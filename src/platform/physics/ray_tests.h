#pragma once

#include <optional>

#include "platform/physics/physics.h"

// Exact ray tests against shapes at the origin. A ray that starts inside does not hit.
namespace Engine {

/// The distances between which the ray's line is inside a box; `entry` is above `exit` when it never is.
struct RaySpan {
    float entry = -Math::kInfinity;
    float exit = Math::kInfinity;
    Vector3 entryNormal;
};

RaySpan SpanInBox(const Ray& ray, Vector3 extents);

std::optional<RayHit> RayAgainstBox(const Ray& ray, Vector3 extents);
std::optional<RayHit> RayAgainstCapsule(const Ray& ray, float radius, float halfSpine);

}  // namespace Engine
