#include "platform/physics/collider_shape.h"

#include <algorithm>

namespace Engine {
namespace {

/// A flat box or a point still has a volume to collide with.
float Thickened(float measure) {
    return std::max(std::fabs(measure), 0.0001f);
}

}  // namespace

ColliderShape ColliderShape::Box(Vector3 size) {
    return {.kind = Kind::Box, .extents = {Thickened(size.x / 2), Thickened(size.y / 2), Thickened(size.z / 2)}};
}

ColliderShape ColliderShape::Capsule(float radius, float height) {
    radius = Thickened(radius);
    return {.kind = Kind::Capsule, .radius = radius, .halfSpine = std::max(std::fabs(height) / 2 - radius, 0.0f)};
}

bool ColliderShape::IsUsable() const {
    if (kind == Kind::Triangles) return !corners.empty() && std::ranges::all_of(corners, IsWithinReach);
    return IsWithinReach(extents) && IsWithinReach({radius, halfSpine, 0});
}

}  // namespace Engine
