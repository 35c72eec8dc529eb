/*
 * Rectangles, boxes and rays as plain values. A Rect keeps its lowest corner and a Bounds its
 * centre, and both derive the other corners when asked, so nothing has to be kept in step. Their
 * edge rules differ: rectangles that only touch do not overlap, while boxes that touch do
 * intersect.
 */
#pragma once

#include "platform/math/vector.h"

namespace Engine {

/// `x` and `y` are the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Corners given in the wrong order make a negative size, and Contains is then false for every
    // point.
    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The left and bottom edges are inside, the other two are not.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons: x ranges 0 to 2 and 2 to 4 share an edge but do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center, size;

    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Extents() const { return size / 2; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }

    constexpr bool Intersects(const Bounds& other) const {
        for (int axis = 0; axis < 3; ++axis) {
            // A gap on one axis is enough to separate the boxes. Negating the whole test makes a
            // NaN count as a gap.
            if (!(Min()[axis] <= other.Max()[axis] && Max()[axis] >= other.Min()[axis])) return false;
        }
        return true;
    }
    // The point is treated as a box of no size, so all faces are inside.
    constexpr bool Contains(Vector3 point) const { return Intersects({point, {}}); }

    // Grows from the present box, and a default one is already a point at the origin. With x from
    // -1 to 1, adding x = 3 gives centre 1 and size 4. fmin and fmax pass over a NaN coordinate,
    // leaving that axis as it was.
    void Encapsulate(Vector3 point) {
        Vector3 min = Min(), max = Max();
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::fmin(min[axis], point[axis]);
            max[axis] = std::fmax(max[axis], point[axis]);
        }
        *this = FromCorners(min, max);
    }

    bool operator==(const Bounds&) const = default;
};

/// A half-line from `origin` along `direction`, which `New` makes of length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;  ///< Of length 1.

    // `distance` is a true length only while `direction` has length 1.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
