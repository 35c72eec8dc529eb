#pragma once

#include <optional>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/shapes.h"
#include "platform/object/handle.h"
#include "platform/scene/layers.h"

namespace Engine {

class Collider;

/// Where a ray or a swept shape first met a collider: the point, the surface's normal there, and how far along it was.
struct RayHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;  ///< Along the ray.
    Handle<Collider> collider;
};

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    bool triggers = true;
};

/// Queries see the transforms as they are at the moment of the call. One with measures that are not numbers, or with
/// no direction, finds nothing. Main thread only.
namespace Physics {

Vector3 Gravity();
/// Raises for a vector that is not finite.
void SetGravity(Vector3 gravity);

/// The nearest hit. A ray does not hit a collider that it starts in, nor the back of a mesh's triangle.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity, QueryFilter filter = {});
/// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Math::kInfinity, QueryFilter filter = {});
/// The first thing that a sphere runs into along the ray, leaving out what it touches at the start.
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                                 QueryFilter filter = {});

/// The colliders that reach into a volume, the oldest first. A mesh counts as its surface only.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
/// `from` and `to` are the centres of the caps.
std::vector<Collider*> OverlapCapsule(Vector3 from, Vector3 to, float radius, QueryFilter filter = {});
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 size, Quaternion rotation = {}, QueryFilter filter = {});

/// The frame loop's step: moves the rigid bodies through one fixed step, then sends the contact notices.
void Step();

}  // namespace Physics

}  // namespace Engine
