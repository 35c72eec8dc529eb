#pragma once

#include <optional>

#include "platform/animation/effect_animation.h"
#include "platform/math/vector.h"

namespace Engine {

/// Slides the main texture of its object's renderer, in that renderer's own material.
class UvAnimation : public EffectAnimation {
public:
    Vector2 offset{1, 0};  ///< How far a progress of 1 slides it, in widths and heights of the texture.

private:
    void Show(float progress) override;

    std::optional<Vector2> start_;
};

}  // namespace Engine
