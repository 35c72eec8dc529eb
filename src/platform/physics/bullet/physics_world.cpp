/*
 * Mirrors the enabled colliders and rigid bodies in one Bullet world. Fetching it through Current
 * first brings the collider proxies up to date, and the visits then search Bullet's broadphase or
 * walk the proxies. Simulate hands each body its parts, copies the bodies in, steps Bullet once
 * and copies them out again.
 */
#include "platform/physics/bullet/physics_world.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/conversions.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/local.h"
#include "platform/scene/transform.h"

namespace Engine {
namespace {

/// Bullet's default pools take megabytes; beyond these it falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return pools;
}

/// Serves Bullet's searches by box as well as by ray.
class ProxySearch : public btBroadphaseRayCallback {
public:
    explicit ProxySearch(const PhysicsWorld::Visitor& visit) : visit_(visit) {}

    bool process(const btBroadphaseProxy* entry) override {
        // Collider proxies put themselves in the user pointer. The bodies' compound objects leave
        // it null and are skipped here, so a simulated collider is not reported twice.
        const void* proxy = static_cast<btCollisionObject*>(entry->m_clientObject)->getUserPointer();
        if (proxy) visit_(*static_cast<const ColliderProxy*>(proxy));
        return true;
    }

private:
    const PhysicsWorld::Visitor& visit_;
};

int DepthOf(const BodyProxy* body) {
    int depth = 0;
    for (const Transform* level = body->Owner().GetTransform().Parent(); level; level = level->Parent()) ++depth;
    return depth;
}

}  // namespace

// The world is given the addresses of the members above it, so it must stay last: it is then built
// after them and destroyed before them.
struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld* PhysicsWorld::Current() {
    auto* world = FindLocal<PhysicsWorld>();
    if (world) world->Refresh();
    return world;
}

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {
    simulation_->world.setGravity({0, 0, 0});  // Each body takes its own.
    simulation_->world.setForceUpdateAllAabbs(false);
    // With one contact point at a time, a flat face that lands on a mesh is knocked into a tumble.
    simulation_->configuration.setConvexConvexMultipointIterations();
}

// Members go in reverse order, so the proxies leave the Bullet world before simulation_ destroys
// it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // Adding a collider that is already here keeps its present proxy.
    colliders_.try_emplace(collider.InstanceId(), collider, simulation_->world);
    refreshedAt_.reset();
}

void PhysicsWorld::Remove(Collider& collider) {
    colliders_.erase(collider.InstanceId());
}

void PhysicsWorld::Invalidate(Collider& collider) {
    const auto found = colliders_.find(collider.InstanceId());
    if (found == colliders_.end()) return;
    found->second.Invalidate();
    refreshedAt_.reset();
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies_.try_emplace(body.InstanceId(), body, simulation_->world);
}
void PhysicsWorld::Remove(RigidBody& body) {
    bodies_.erase(body.InstanceId());
}

void PhysicsWorld::Refresh() {
    // Stores the present move count and compares the earlier one with it. With 7 stored and a
    // count of 9 it refreshes, and the next call finds 9 and returns. An empty value equals no
    // count, so a changed collider forces a pass even if nothing moved.
    if (std::exchange(refreshedAt_, Transform::MoveCount()) == Transform::MoveCount()) return;
    for (auto& [id, proxy] : colliders_) proxy.Refresh();
}

const ColliderProxy* PhysicsWorld::ProxyOf(const Collider& collider) const {
    const auto found = colliders_.find(collider.InstanceId());
    return found != colliders_.end() && found->second.IsPlaced() ? &found->second : nullptr;
}

void PhysicsWorld::VisitAll(const Visitor& visit) const {
    for (const auto& [id, proxy] : colliders_) {
        if (proxy.IsPlaced()) visit(proxy);
    }
}

void PhysicsWorld::VisitWithin(const Bounds& bounds, const Visitor& visit) const {
    ProxySearch search(visit);
    simulation_->broadphase.aabbTest(ToBullet(bounds.Min()), ToBullet(bounds.Max()), search);
}

void PhysicsWorld::VisitAlong(const Ray& ray, float length, float radius, const Visitor& visit) const {
    ProxySearch search(visit);
    search.m_lambda_max = length;
    for (int axis = 0; axis < 3; ++axis) {
        // The search multiplies by the inverse direction, so a zero component gets a huge number
        // in place of a division by zero. A component of -0.5 gives -2 and sets the sign to 1.
        const float inverse = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        search.m_rayDirectionInverse[axis] = inverse;
        search.m_signs[axis] = inverse < 0;
    }
    // Widens every box by the radius, so that a thin ray can stand for a thick sweep.
    const btVector3 thickness(radius, radius, radius);
    simulation_->broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), search, -thickness,
                                    thickness);
}

void PhysicsWorld::Simulate(float seconds, Vector3 gravity) {
    if (bodies_.empty()) return;
    // Parts must be named before BeginStep, which takes over the list and empties it for the next
    // step.
    VisitAll([&](const ColliderProxy& proxy) {
        if (proxy.IsSimulated()) bodies_.at(proxy.Body()->InstanceId()).AddPart(proxy.Share());
    });
    std::vector<BodyProxy*> bodies;
    for (auto& [id, body] : bodies_) {
        body.BeginStep(seconds, gravity);
        bodies.push_back(&body);
    }
    // With zero substeps Bullet takes one step of exactly `seconds`, instead of saving up time for
    // slices of its own length.
    simulation_->world.stepSimulation(seconds, 0);

    // Parents first, or setting a parent's pose would carry its child away from where the step put it.
    std::ranges::sort(bodies, {}, DepthOf);
    for (BodyProxy* body : bodies) body->EndStep();
    // The bodies have just moved their transforms, so the colliders follow at once.
    Refresh();
}

}  // namespace Engine
