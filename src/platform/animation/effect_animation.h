#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scene/component.h"

namespace Engine {

/// A small animation of an effect that needs no clip: it follows a curve over game time.
class EffectAnimation : public Component {
public:
    /// Goes back to the beginning, as for an effect that is used again.
    void Restart();
    void Update() override;

    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);  ///< The progress, over 0 to 1.
    float duration = 1;
    float delay = 0;
    bool loop = false;

private:
    virtual void Show(float progress) = 0;
    float Progress() const;

    float elapsed_ = 0;
};

}  // namespace Engine
