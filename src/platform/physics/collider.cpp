/*
 * Ties colliders to the physics world: enabling adds one, disabling removes it, and Invalidate
 * marks it for a fresh look. World bounds come from the proxy that the world keeps, so they show
 * the placed shape, not the bare measures.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/bullet/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {

Bounds Collider::WorldBounds() const {
    const ColliderProxy* proxy = IsActiveAndEnabled() ? PhysicsWorld::Current()->ProxyOf(*this) : nullptr;
    return proxy ? proxy->Placed().WorldBounds() : Bounds{GetTransform().TransformPoint(center_), {}};
}

RigidBody* Collider::AttachedBody() const {
    // Starts at the collider's own object and passes over disabled bodies, so an enabled body
    // further up takes the collider on.
    for (const Transform* level = &GetTransform(); level; level = level->Parent()) {
        RigidBody* body = level->GetComponent<RigidBody>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

Quaternion Collider::Orientation() const {
    return GetTransform().Rotation();
}

void Collider::Invalidate() {
    if (auto* world = FindLocal<PhysicsWorld>()) world->Invalidate(*this);
}

void Collider::OnEnable() {
    Local<PhysicsWorld>().Add(*this);
}
void Collider::OnDisable() {
    Local<PhysicsWorld>().Remove(*this);
}

ColliderShape BoxCollider::ShapeAt(Vector3 scale) const {
    return ColliderShape::Box(Scale(size_, scale));
}

ColliderShape SphereCollider::ShapeAt(Vector3 scale) const {
    // Signs drop out: a radius of 0.5 under the scale (1, -3, 2) becomes 1.5.
    return ColliderShape::Sphere(radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}));
}

ColliderShape CapsuleCollider::ShapeAt(Vector3 scale) const {
    return ColliderShape::Capsule(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z)), height_ * scale.y);
}

}  // namespace Engine
