/*
 * Declares the physics components, result records and queries to the registry under their
 * "Engine." names. BindPhysics runs four steps in turn: colliders, bodies, records and then the
 * static queries that return such records. Components expose settings through accessors or plain
 * fields, each with a flag for who may use it, while records are read-only. The queries go through
 * small lambdas that take a flat list of plain arguments and build from it the filter that Physics
 * expects.
 */
#include "platform/physics/bindings.h"

#include "platform/binding/registry.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace Engine {
namespace {

// Each class is declared after the one that it names as its base: Collider comes before the four
// shapes, and CapsuleCollider before CharacterCapsule. Keep that order when adding a class.
void DeclareColliders(Registry& registry) {
    // What is declared here concerns every kind of collider, so the classes below add only what is
    // particular to their shape. The bounds and the attached body are results, and have no setter.
    registry.Class<Collider, Component>("Engine.Collider")
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger, kScriptsAndContent)
        .Property("center", &Collider::Center, &Collider::SetCenter, kScriptsAndContent)
        .ReadOnly("bounds", &Collider::WorldBounds)
        .ReadOnly("attachedBody", &Collider::AttachedBody);
    registry.Class<BoxCollider, Collider>("Engine.BoxCollider")
        .Property("size", &BoxCollider::Size, &BoxCollider::SetSize, kScriptsAndContent);
    registry.Class<SphereCollider, Collider>("Engine.SphereCollider")
        .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius, kScriptsAndContent);
    registry.Class<CapsuleCollider, Collider>("Engine.CapsuleCollider")
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius, kScriptsAndContent)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight, kScriptsAndContent);
    registry.Class<MeshCollider, Collider>("Engine.MeshCollider")
        .Property("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh, kScriptsAndContent);
    // The base is CapsuleCollider rather than Collider, so radius and height are not declared
    // again. The two limits are bare fields, with no setter to run on a change, whereas the
    // grounded state and velocity can be read but not assigned.
    registry.Class<CharacterCapsule, CapsuleCollider>("Engine.CharacterCapsule")
        .Field("slopeLimit", &CharacterCapsule::slopeLimit, kScriptsAndContent)
        .Field("stepOffset", &CharacterCapsule::stepOffset, kScriptsAndContent)
        .ReadOnly("isGrounded", &CharacterCapsule::IsGrounded)
        .ReadOnly("velocity", &CharacterCapsule::Velocity)
        .Method("Move", &CharacterCapsule::Move);
}

void DeclareBodies(Registry& registry) {
    // Mass and the kinematic switch go through setters; the other settings are written straight
    // into the component, where the next simulation step reads them. The two velocities are marked
    // kScripts alone, unlike the settings: they are running state, which each step writes back.
    registry.Class<RigidBody, Component>("Engine.RigidBody")
        .Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic, kScriptsAndContent)
        .Property("mass", &RigidBody::Mass, &RigidBody::SetMass, kScriptsAndContent)
        .Field("useGravity", &RigidBody::useGravity, kScriptsAndContent)
        .Field("freezeRotation", &RigidBody::freezeRotation, kScriptsAndContent)
        .Field("drag", &RigidBody::drag, kScriptsAndContent)
        .Field("angularDrag", &RigidBody::angularDrag, kScriptsAndContent)
        .Field("velocity", &RigidBody::velocity, kScripts)
        .Field("angularVelocity", &RigidBody::angularVelocity, kScripts)
        .Method("AddForce", &RigidBody::AddForce)
        .Method("AddImpulse", &RigidBody::AddImpulse);
    registry.Class<RigidBody2D, Component>("Engine.RigidBody2D");
}

/// "collider", "gameObject" and "transform", for a record that names a collider.
template <class T>
void DeclareCollider(ClassBuilder<T>& record) {
    // The record type needs a member named `collider` that can be tested and dereferenced. The
    // other two properties are worked out from it at each read, and give null instead of
    // dereferencing when it is empty.
    record.ReadOnly("collider", &T::collider)
        .ReadOnly("gameObject",
                  [](const T& self) { return self.collider ? &self.collider->GetSceneObject() : nullptr; })
        .ReadOnly("transform", [](const T& self) { return self.collider ? &self.collider->GetTransform() : nullptr; });
}

void DeclareRecords(Registry& registry) {
    // With runs the shared declarations on this builder and lets the chain go on, so RayHit and
    // Collision offer the same three collider properties.
    registry.Class<RayHit>("Engine.RayHit")
        .With(DeclareCollider<RayHit>)
        .ReadOnly("point", &RayHit::point)
        .ReadOnly("normal", &RayHit::normal)
        .ReadOnly("distance", &RayHit::distance);
    // A contact point names no collider of its own; the Collision that lists it does.
    registry.Class<ContactPoint>("Engine.ContactPoint")
        .ReadOnly("point", &ContactPoint::point)
        .ReadOnly("normal", &ContactPoint::normal);
    registry.Class<Collision>("Engine.Collision")
        .With(DeclareCollider<Collision>)
        .ReadOnly("relativeVelocity", &Collision::relativeVelocity)
        .ReadOnly("contacts", &Collision::contacts);
}

void DeclareQueries(Registry& registry) {
    // Values for the last three arguments of a cast: no limit on length, all layers, triggers
    // included. A Raycast given a ray alone thus runs as Raycast(ray, infinity, {{all layers},
    // true}).
    const auto anyLengthAndLayer = Defaults(Math::kInfinity, LayerMask::All().bits, true);
    // An overlap test has no length, so just the mask and the trigger switch have defaults; centre
    // and radius must be given.
    const auto anyLayer = Defaults(LayerMask::All().bits, true);
    registry.StaticClass("Engine.Physics")
        .StaticProperty("gravity", &Physics::Gravity, &Physics::SetGravity)
        .Static(
            "Raycast",
            [](Ray ray, float length, int mask, bool triggers) {
                // The mask arrives as a plain int and is wrapped here, and the outer braces pair
                // it with the trigger switch. The queries below do the same, so a change to the
                // filter's layout touches each of them.
                return Physics::Raycast(ray, length, {{mask}, triggers});
            },
            anyLengthAndLayer)
        .Static(
            "RaycastAll",
            [](Ray ray, float length, int mask, bool triggers) {
                return Physics::RaycastAll(ray, length, {{mask}, triggers});
            },
            anyLengthAndLayer)
        .Static(
            "SphereCast",
            [](Ray ray, float radius, float length, int mask, bool triggers) {
                return Physics::SphereCast(ray, radius, length, {{mask}, triggers});
            },
            anyLengthAndLayer)
        .Static(
            "OverlapSphere",
            [](Vector3 center, float radius, int mask, bool triggers) {
                return Physics::OverlapSphere(center, radius, {{mask}, triggers});
            },
            anyLayer)
        .Static(
            "OverlapCapsule",
            [](Vector3 from, Vector3 to, float radius, int mask, bool triggers) {
                return Physics::OverlapCapsule(from, to, radius, {{mask}, triggers});
            },
            anyLayer)
        .Static(
            "OverlapBox",
            [](Vector3 center, Vector3 size, std::optional<Quaternion> rotation, int mask, bool triggers) {
                // The rotation is optional in its own right, apart from the defaults for mask and
                // triggers, and its absence means a default quaternion.
                return Physics::OverlapBox(center, size, rotation.value_or(Quaternion{}), {{mask}, triggers});
            },
            anyLayer);
}

}  // namespace

void BindPhysics(Registry& registry) {
    DeclareColliders(registry);
    DeclareBodies(registry);
    DeclareRecords(registry);
    DeclareQueries(registry);
}

}  // namespace Engine
