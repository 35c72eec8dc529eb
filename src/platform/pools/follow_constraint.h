#pragma once

#include "platform/scene/transform.h"

namespace Engine {

/// Ties its object to a target without making it the target's child, so that a pooled effect can follow a character
/// and still outlive it. Without a target the object stays where it is.
class FollowConstraint : public Component {
public:
    void LateUpdate() override;

    Handle<Transform> target;
    Vector3 offset;  ///< Along the target's axes when its rotation is followed, or else along the world's.
    bool followRotation = false;
};

}  // namespace Engine
