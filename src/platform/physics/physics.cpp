/*
 * Answers ray, sphere and overlap queries against the current physics world, and runs its fixed
 * step. Casts go through CastAlong, which takes candidates from the world, filters them and passes
 * each exact hit to a collector that keeps the nearest or all. Overlap queries place a temporary
 * shape and test it against its neighbours. Without a world, queries come back empty and a step
 * does nothing.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/bullet/physics_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Engine::Physics {
namespace {

struct Settings {
    Vector3 gravity{0, -9.81f, 0};
};

bool Passes(const Collider& collider, QueryFilter filter) {
    return filter.layers.Contains(collider.GetSceneObject().Layer()) && (filter.triggers || !collider.IsTrigger());
}

/// Calls `found(hit)` for each collider that `test(shape, ray, length)` hits, among those within `radius` of the ray.
template <class Test, class Found>
void CastAlong(Ray ray, float radius, float length, QueryFilter filter, Test test, Found found) {
    // With a direction of length one, `length` and the hit distances are in world units, however
    // long the caller's vector was.
    ray.direction = Normalized(ray.direction);
    PhysicsWorld* world = PhysicsWorld::Current();
    // The comparisons are written so that NaN fails them too, along with a zero direction or
    // length.
    if (!world || !IsWithinReach(ray.origin) || !(SqrLength(ray.direction) > 0) || !(length > 0)) return;
    // Makes an infinite length finite. From an origin at the edge of the reach, 2,000,000 units
    // still get to the opposite edge.
    length = std::min(length, 2 * kWorldReach);
    world->VisitAlong(ray, length, radius, [&](const ColliderProxy& proxy) {
        if (!Passes(proxy.Owner(), filter)) return;
        std::optional<RayHit> hit = test(proxy.Placed(), ray, length);
        if (!hit) return;
        hit->collider = proxy.Owner();
        found(std::move(*hit));
    });
}

std::optional<RayHit> HitByRay(const PlacedShape& shape, const Ray& ray, float length) {
    return shape.Raycast(ray, length);
}

// The collector refers to the caller's `nearest`, which must outlive it. Of two hits at the same
// distance, the first one found stays.
auto KeepNearest(std::optional<RayHit>& nearest) {
    return [&nearest](RayHit hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = std::move(hit);
    };
}

std::vector<Collider*> Overlap(ColliderShape shape, Vector3 center, Quaternion rotation, QueryFilter filter) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // PlacedShape requires a usable shape, so this test has to come before it is built.
    if (!world || !shape.IsUsable()) return {};
    PlacedShape volume(std::move(shape));
    if (!volume.MoveTo(center, rotation)) return {};

    std::vector<Collider*> found;
    world->VisitWithin(volume.WorldBounds(), [&](const ColliderProxy& proxy) {
        if (Passes(proxy.Owner(), filter) && volume.Overlaps(proxy.Placed())) found.push_back(&proxy.Owner());
    });
    // Ordering by id keeps the result independent of the order in which the world visits
    // colliders.
    std::ranges::sort(found, {}, &Collider::InstanceId);
    return found;
}

}  // namespace

Vector3 Gravity() {
    return Local<Settings>().gravity;
}

void SetGravity(Vector3 gravity) {
    if (!IsFinite(gravity)) throw Error("gravity must be finite");
    Local<Settings>().gravity = gravity;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    std::optional<RayHit> nearest;
    CastAlong(ray, 0, maxDistance, filter, HitByRay, KeepNearest(nearest));
    return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
    std::vector<RayHit> hits;
    CastAlong(ray, 0, maxDistance, filter, HitByRay, [&](RayHit hit) { hits.push_back(std::move(hit)); });
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    ColliderShape shape = ColliderShape::Sphere(radius);
    if (!shape.IsUsable()) return std::nullopt;
    PlacedShape sphere(std::move(shape));
    const auto hitBySphere = [&](const PlacedShape& other, const Ray& path, float length) {
        return sphere.Sweep(path, length, other);
    };
    std::optional<RayHit> nearest;
    // Takes the radius from the shape, where it is positive: -0.5 has become 0.5, and 0 has become
    // 0.0001.
    CastAlong(ray, sphere.Shape().radius, maxDistance, filter, hitBySphere, KeepNearest(nearest));
    return nearest;
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    return Overlap(ColliderShape::Sphere(radius), center, {}, filter);
}

std::vector<Collider*> OverlapCapsule(Vector3 from, Vector3 to, float radius, QueryFilter filter) {
    // The height includes both caps. Points 3 apart with a radius of 0.5 give a height of 4 and a
    // half spine of 1.5, which puts the cap centres on `from` and `to`.
    return Overlap(ColliderShape::Capsule(radius, Distance(from, to) + 2 * std::fabs(radius)), (from + to) / 2,
                   Quaternion::FromToRotation(Vector3::up, to - from), filter);
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 size, Quaternion rotation, QueryFilter filter) {
    return Overlap(ColliderShape::Box(size), center, rotation, filter);
}

void Step() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    world->Simulate(Time::kFixedDeltaTime, Gravity());
    // Comes after Simulate, so that contacts are judged by where the step has left the colliders.
    Local<ContactTracker>().Report(*world);
}

}  // namespace Engine::Physics
