#pragma once

#include <optional>

#include "platform/animation/effect_animation.h"
#include "platform/math/quaternion.h"

namespace Engine {

/// Moves, turns and scales its object from the local pose that it had when it was first shown.
class CurveAnimation : public EffectAnimation {
public:
    // What a progress of 1 does to that pose. The parts that are left at their defaults are not touched.
    Vector3 offset;
    Vector3 angles;
    Vector3 scale = Vector3::one;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void Show(float progress) override;

    std::optional<Pose> start_;
};

}  // namespace Engine
