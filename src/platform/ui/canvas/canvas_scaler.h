#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Engine {

/// Scales the root canvas on its object with the screen, so that a layout made for one resolution suits others.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    /// Raises unless both sides are finite and at least 1.
    void SetReferenceResolution(Vector2 resolution);
    /// 0 keeps the reference width, 1 the reference height; values between blend the two scales.
    float Match() const { return match_; }
    void SetMatch(float match);

    float ScaleFor(Vector2 screenSize) const;

    void OnEnable() override { FitCanvas(); }

private:
    void FitCanvas() const;

    Vector2 referenceResolution_{1280, 720};
    float match_ = 0;
};

}  // namespace Engine
