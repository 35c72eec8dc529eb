/*
 * Keeps a body's settings and its place in the PhysicsWorld. Forces become impulses, and impulses
 * change `velocity` at once. Switching the body on or off, or between kinematic and not,
 * invalidates the colliders on its object and below.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/bullet/physics_world.h"
#include "platform/physics/collider.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Engine {

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) != kinematic) ReattachColliders();
}

void RigidBody::SetMass(float mass) {
    // Negating the range check also refuses NaN, which fails both comparisons.
    if (!(mass >= 1e-6f && mass <= 1e9f)) throw Error("a mass of {} is out of range", mass);
    mass_ = mass;
}

void RigidBody::AddForce(Vector3 force) {
    // If a step were 0.02 seconds, a force of 100 on a mass of 2 would add 1 to the velocity.
    AddImpulse(force * Time::kFixedDeltaTime);
}

void RigidBody::AddImpulse(Vector3 impulse) {
    if (!kinematic_) velocity += impulse / mass_;
}

void RigidBody::OnEnable() {
    Local<PhysicsWorld>().Add(*this);
    ReattachColliders();
}

void RigidBody::OnDisable() {
    Local<PhysicsWorld>().Remove(*this);
    ReattachColliders();
}

void RigidBody::ReattachColliders() {
    for (Collider* collider : GetSceneObject().GetComponentsInChildren<Collider>()) collider->Invalidate();
}

}  // namespace Engine
