#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Engine {

/// Hands its object's pose to the simulation, which moves it in the fixed steps. Its shape is made of the solid
/// colliders on its object and below. Setting the transform teleports it.
class RigidBody : public Component {
public:
    /// A kinematic body is moved by its transform only; it still pushes other bodies and sets off triggers.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    /// Kilograms. Raises unless it is from 0.000001 to 1000000000.
    float Mass() const { return mass_; }
    void SetMass(float mass);

    /// Newtons, for the length of one fixed step.
    void AddForce(Vector3 force);
    /// Newton seconds, at once.
    void AddImpulse(Vector3 impulse);

    void OnEnable() override;
    void OnDisable() override;

    bool useGravity = true;
    bool freezeRotation = false;
    float drag = 0;  ///< The share of its speed that it loses each second.
    float angularDrag = 0.05f;
    Vector3 velocity;
    Vector3 angularVelocity;  ///< Radians per second about the world's axes.

private:
    void ReattachColliders();

    float mass_ = 1;
    bool kinematic_ = false;
};

/// Marks an object as a 2D body for code that looks for one. Nothing simulates it.
class RigidBody2D : public Component {};

}  // namespace Engine
