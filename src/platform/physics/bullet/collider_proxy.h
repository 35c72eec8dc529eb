#pragma once

#include "platform/physics/bullet/placed_shape.h"

class btCollisionObject;
class btCollisionWorld;

namespace Engine {

class RigidBody;

/// What runs into what within the simulation. Queries go by layers instead.
enum SimulationGroup { kObstacles = 1, kBodies = 2, kIntangibles = 4 };
/// Bullet multiplies the two sides' frictions, which makes 0.6.
constexpr float kSurfaceFriction = 0.775f;

/// An enabled collider's counterpart in the world, kept at its transform's pose.
class ColliderProxy {
public:
    ColliderProxy(Collider& owner, btCollisionWorld& world);
    ~ColliderProxy();

    Collider& Owner() const { return owner_; }
    RigidBody* Body() const;
    /// Whether it is a solid part of a body that the simulation moves.
    bool IsSimulated() const { return simulated_; }

    /// False while its shape or pose is unusable, and it takes no part in physics.
    bool IsPlaced() const { return object_ != nullptr; }
    const PlacedShape& Placed() const { return *placed_; }
    /// For a body, whose compound shape must not outlive its parts.
    std::shared_ptr<const PlacedShape> Share() const { return placed_; }

    void Invalidate() { stale_ = true; }
    void Refresh();

private:
    void Rebuild(Vector3 scale);
    void Place();
    void Withdraw();

    Collider& owner_;
    btCollisionWorld& world_;
    Handle<RigidBody> body_;
    std::shared_ptr<PlacedShape> placed_;
    std::unique_ptr<btCollisionObject> object_;
    Vector3 scale_;
    uint32_t poseVersion_ = 0;
    bool stale_ = true;
    bool simulated_ = false;
};

}  // namespace Engine
