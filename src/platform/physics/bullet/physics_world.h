#pragma once

#include <map>

#include "platform/physics/bullet/body_proxy.h"
#include "platform/physics/bullet/collider_proxy.h"

namespace Engine {

/// The enabled colliders and rigid bodies. It is made when the first of them is enabled.
class PhysicsWorld {
public:
    using Visitor = std::function<void(const ColliderProxy&)>;

    /// The world, brought up to date with the transforms; null when there is none yet.
    static PhysicsWorld* Current();

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Null for a collider that takes no part in physics.
    const ColliderProxy* ProxyOf(const Collider& collider) const;

    // These go by bounding boxes, and only to placed proxies. A visitor must not change the scene.
    void VisitAll(const Visitor& visit) const;
    void VisitWithin(const Bounds& bounds, const Visitor& visit) const;
    void VisitAlong(const Ray& ray, float length, float radius, const Visitor& visit) const;

    void Simulate(float seconds, Vector3 gravity);

private:
    struct Simulation;

    void Refresh();

    std::unique_ptr<Simulation> simulation_;
    // By instance id, so that every run walks them in the same order.
    std::map<int, ColliderProxy> colliders_;
    std::map<int, BodyProxy> bodies_;
    std::optional<uint64_t> refreshedAt_;  ///< The scene's move count; empty when a collider has changed since.
};

}  // namespace Engine
