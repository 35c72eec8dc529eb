/*
 * Finds where a ray enters a box or an upright capsule by solving for distances along the ray. The
 * box test narrows one span axis by axis and reads the hit from its near end. The capsule test
 * takes the least of three crossings, one with the side and one with the sphere at each end of the
 * spine. The ray must already be in the shape's own space.
 */
#include "platform/physics/ray_tests.h"

#include <algorithm>

namespace Engine {
namespace {

/// The first t at which `offset + direction * t` is `radius` long; NaN when it never is.
float FirstCrossing(Vector3 offset, Vector3 direction, float radius) {
    // Measured from the nearest approach, which stays accurate for a ray that starts far away.
    const float nearest = -Dot(offset, direction) / SqrLength(direction);
    // Negative when the line passes farther off than the radius, which makes the root below NaN.
    const float slack = radius * radius - SqrLength(offset + direction * nearest);
    return nearest - std::sqrt(slack / SqrLength(direction));
}

}  // namespace

RaySpan SpanInBox(const Ray& ray, Vector3 extents) {
    RaySpan span;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis], pace = ray.direction[axis];
        if (pace == 0) {
            // A ray parallel to these two faces misses the box if it starts beyond them; otherwise
            // this axis sets no limit.
            if (std::fabs(start) > extents[axis]) span.exit = -Math::kInfinity;
            continue;
        }
        const float side = Math::Sign(pace);
        span.exit = std::min(span.exit, (side * extents[axis] - start) / pace);
        // With an extent of 1, a start of -3 and a pace of 2, the entry is at 1 and the exit at 2.
        const float entry = (-side * extents[axis] - start) / pace;
        if (entry <= span.entry) continue;
        span.entry = entry;
        span.entryNormal = {};
        span.entryNormal[axis] = -side;
    }
    return span;
}

std::optional<RayHit> RayAgainstBox(const Ray& ray, Vector3 extents) {
    const RaySpan span = SpanInBox(ray, extents);
    // A negative entry means that the ray starts inside the box or has it behind. An entry equal
    // to the exit, as when grazing an edge, still counts.
    if (span.entry < 0 || span.entry > span.exit) return std::nullopt;
    return RayHit{ray.GetPoint(span.entry), span.entryNormal, span.entry};
}

std::optional<RayHit> RayAgainstCapsule(const Ray& ray, float radius, float halfSpine) {
    const auto fromSpine = [&](Vector3 p) { return p - Vector3{0, Math::Clamp(p.y, -halfSpine, halfSpine), 0}; };
    if (Length(fromSpine(ray.origin)) < radius) return std::nullopt;

    constexpr Vector3 kFlatten{1, 0, 1};
    const float side = FirstCrossing(Scale(ray.origin, kFlatten), Scale(ray.direction, kFlatten), radius);
    // The side is tested as an endless cylinder and counts only between the ends of the spine.
    // NaN, from a miss or a vertical ray, fails `side >= 0`.
    float distance = side >= 0 && std::fabs(ray.GetPoint(side).y) <= halfSpine ? side : Math::kInfinity;
    for (const float capY : {-halfSpine, halfSpine}) {
        const float cap = FirstCrossing(ray.origin - Vector3{0, capY, 0}, ray.direction, radius);
        if (cap >= 0) distance = std::min(distance, cap);
    }
    if (distance == Math::kInfinity) return std::nullopt;
    const Vector3 point = ray.GetPoint(distance);
    return RayHit{point, Normalized(fromSpine(point)), distance};
}

}  // namespace Engine
