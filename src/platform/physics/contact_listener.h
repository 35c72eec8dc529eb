#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/object/handle.h"

namespace Engine {

class Collider;

/// One point where two colliders touch.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;  ///< Away from the other collider.
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    Handle<Collider> collider;           ///< The other one.
    Vector3 relativeVelocity;            ///< The other's, seen from this one, just before they met.
    std::vector<ContactPoint> contacts;  ///< Empty when the contact has ended.
};

// Components derive from these to hear of contacts, after each fixed step. A notice goes to the enabled components of
// the collider's object and of its rigid body's. One of the two colliders must have a rigid body or be a character
// capsule. No exit is reported for a collider that has been destroyed.

class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~CollisionListener() = default;
};

/// Both the trigger and the collider that crosses it are told.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace Engine
