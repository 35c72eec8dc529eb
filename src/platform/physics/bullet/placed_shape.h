#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/physics/collider_shape.h"
#include "platform/physics/physics.h"

class btCollisionShape;
class btTriangleMesh;

namespace Engine {

/// Where two shapes are nearest to each other.
struct Proximity {
    Vector3 point;   ///< On the other shape.
    Vector3 normal;  ///< Away from the other shape.
    float gap;       ///< Negative when they overlap.
};

/// A shape at a pose in the world, with the exact tests against rays and other shapes.
class PlacedShape {
public:
    /// The shape must be usable. With `convex`, triangles stand for their hull.
    explicit PlacedShape(ColliderShape shape, bool convex = true);
    ~PlacedShape();

    /// False, and nothing changes, for a pose that is not made of numbers or is out of reach.
    bool MoveTo(Vector3 position, Quaternion rotation);

    const ColliderShape& Shape() const { return shape_; }
    Vector3 Position() const { return position_; }
    Quaternion Rotation() const { return rotation_; }
    Bounds WorldBounds() const;
    btCollisionShape& Native() const { return *native_; }

    /// Hits carry no collider.
    std::optional<RayHit> Raycast(const Ray& ray, float length) const;
    /// Carries this shape, which must be convex, along the ray until it touches `other`.
    std::optional<RayHit> Sweep(const Ray& ray, float length, const PlacedShape& other);

    /// Calls `found` if `other` is within `maxGap`; for a mesh, once for each such triangle. Two meshes never meet.
    void FindProximities(const PlacedShape& other, float maxGap,
                         const std::function<void(const Proximity&)>& found) const;
    bool Overlaps(const PlacedShape& other) const;

private:
    ColliderShape shape_;
    Vector3 position_;
    Quaternion rotation_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> native_;
};

}  // namespace Engine
