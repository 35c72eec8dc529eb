#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Engine {

/// Geometry around the origin, in world units. Only the measures of its kind are set.
struct ColliderShape {
    enum class Kind { Box, Capsule, Triangles };

    static ColliderShape Box(Vector3 size);
    static ColliderShape Sphere(float radius) { return Capsule(radius, 0); }
    /// Along y; `height` is from tip to tip.
    static ColliderShape Capsule(float radius, float height);

    /// False for a mesh without triangles, and for measures that are not numbers or are beyond the world's reach.
    bool IsUsable() const;

    Kind kind = Kind::Box;
    Vector3 extents;  ///< Half of a box's size.
    float radius = 0;
    float halfSpine = 0;           ///< From a capsule's centre to the centre of either cap; 0 makes a sphere.
    std::vector<Vector3> corners;  ///< Three for each triangle.
};

/// Physics ignores what lies further than this from the origin, where floats are too coarse for it.
constexpr float kWorldReach = 1e6f;

inline bool IsWithinReach(Vector3 point) {
    return SqrLength(point) <= kWorldReach * kWorldReach;
}

}  // namespace Engine
