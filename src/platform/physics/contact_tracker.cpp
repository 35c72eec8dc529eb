/*
 * Compares the pairs of colliders that touch now with those of the report before, and announces
 * the differences, ends before beginnings. Report goes through the movers, Examine decides whether
 * a neighbour counts and files the pair under a key that is the same from both sides, and Announce
 * gives each side its own view. The pairs kept in contacts_ also decide how far apart two solids
 * may be and still touch.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/bullet/physics_world.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

// Solids meet at one distance and part at a greater one, so that a body at rest does not flicker between the two.
constexpr float kMeetingGap = 0.02f;
// At a gap of 0.03 an existing contact lasts, but a new one does not begin.
constexpr float kPartingGap = 0.04f;

bool IsMover(const ColliderProxy& proxy) {
    return proxy.Body() || Cast<CharacterCapsule>(&proxy.Owner());
}

Vector3 VelocityOf(const ColliderProxy& proxy) {
    return proxy.IsSimulated() ? proxy.Body()->velocity : Vector3::zero;
}

/// Tells the listeners on the collider's object and on its body's, while both colliders still exist.
template <class Listener, class Notice>
void Tell(const Handle<Collider>& collider, const Handle<Collider>& other, Notice notice) {
    if (!collider) return;
    const auto checked = [&](Listener& listener) {
        if (other) notice(listener);
    };
    const SceneObject& object = collider->GetSceneObject();
    const RigidBody* body = collider->AttachedBody();
    object.Notify<Listener>(checked);
    // A body on the collider's own object was reached by the first call; a second would tell its
    // listeners twice.
    if (body && &body->GetSceneObject() != &object) body->GetSceneObject().Notify<Listener>(checked);
}

void Tell(const Handle<Collider>& collider, const Collision& collision, bool isTrigger, bool begins) {
    const Handle<Collider>& other = collision.collider;
    if (isTrigger) {
        Tell<TriggerListener>(collider, other, [&](TriggerListener& listener) {
            begins ? listener.OnTriggerEnter(*other) : listener.OnTriggerExit(*other);
        });
    } else {
        Tell<CollisionListener>(collider, other, [&](CollisionListener& listener) {
            begins ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
        });
    }
}

}  // namespace

void ContactTracker::Report(const PhysicsWorld& world) {
    Contacts found;
    world.VisitAll([&](const ColliderProxy& mover) {
        if (!IsMover(mover)) return;
        const Bounds bounds = mover.Placed().WorldBounds();
        // Grows the box by 0.04 on every side, so that contacts about to part are still found.
        world.VisitWithin({bounds.center, bounds.size + Vector3::one * (2 * kPartingGap)},
                          [&](const ColliderProxy& other) { Examine(mover, other, found); });
    });

    // Examine reads the old contacts_, so the new set may replace it only after the visit is over.
    const Contacts before = std::exchange(contacts_, std::move(found));
    for (const auto& [key, contact] : before) {
        if (!contacts_.contains(key)) Announce(contact, false);
    }
    for (const auto& [key, contact] : contacts_) {
        if (!before.contains(key)) Announce(contact, true);
    }
}

void ContactTracker::Examine(const ColliderProxy& mover, const ColliderProxy& other, Contacts& found) const {
    const int moverId = mover.Owner().InstanceId(), otherId = other.Owner().InstanceId();
    const bool isTrigger = mover.Owner().IsTrigger() || other.Owner().IsTrigger();
    // Two solids need a simulated body between them; with a trigger, any mover will do.
    if (!isTrigger && !mover.IsSimulated() && !other.IsSimulated()) return;
    if (&mover.Owner().GetSceneObject() == &other.Owner().GetSceneObject()) return;
    if (mover.Body() && mover.Body() == other.Body()) return;
    // With movers 3 and 8, only the visit from 3 goes on. If 3 is scenery it makes no visit of its
    // own, so 8 must examine it.
    if (otherId < moverId && IsMover(other)) return;  // Already examined from the other side.

    // As the trigger flag is part of the key, a touching pair that changes it ends one contact and
    // begins another.
    const Key key{std::min(moverId, otherId), std::max(moverId, otherId), isTrigger};
    const float maxGap = isTrigger ? 0 : contacts_.contains(key) ? kPartingGap : kMeetingGap;
    std::vector<ContactPoint> points;
    mover.Placed().FindProximities(other.Placed(), maxGap, [&](const Proximity& near) {
        points.push_back({near.point, near.normal});
    });
    if (points.empty()) return;
    const Vector3 relativeVelocity = VelocityOf(other) - VelocityOf(mover);
    found.emplace(key, Contact{mover.Owner(), {other.Owner(), relativeVelocity, std::move(points)}, isTrigger});
}

void ContactTracker::Announce(const Contact& contact, bool begins) {
    Collision collision = begins ? contact.collision : Collision{contact.collision.collider};
    Tell(contact.first, collision, contact.isTrigger, begins);

    // Turns the view round for the other side: `first` becomes the collider met, and velocity and
    // normals change sign.
    const Handle<Collider> second = std::exchange(collision.collider, contact.first);
    collision.relativeVelocity = -collision.relativeVelocity;
    for (ContactPoint& point : collision.contacts) point.normal = -point.normal;
    Tell(second, collision, contact.isTrigger, begins);
}

}  // namespace Engine
