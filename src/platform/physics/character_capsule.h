#pragma once

#include "platform/physics/collider.h"

namespace Engine {

/// An upright capsule that walks: it is moved by Move only, and slides along what is in its way. It sets off triggers
/// without a rigid body, and has no gravity of its own.
class CharacterCapsule : public CapsuleCollider {
public:
    /// Moves the object by `motion`, in the world, as far as solid colliders other than its own and its children's
    /// allow. Does nothing while the capsule is not enabled; raises for a motion that is not finite.
    void Move(Vector3 motion);

    /// Whether the last move left it standing on something.
    bool IsGrounded() const { return grounded_; }
    /// How far the last move really went, over that frame's time.
    Vector3 Velocity() const { return velocity_; }

    Quaternion Orientation() const override { return {}; }

    float slopeLimit = 45;    ///< The steepest ground that it walks up, in degrees.
    float stepOffset = 0.3f;  ///< The highest step that it climbs.

private:
    Vector3 velocity_;
    bool grounded_ = false;
};

}  // namespace Engine
