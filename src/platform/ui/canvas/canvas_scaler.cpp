#include "platform/ui/canvas/canvas_scaler.h"

#include "platform/ui/canvas/canvas.h"

namespace Engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!IsFinite(resolution) || resolution.x < 1 || resolution.y < 1) {
        throw Error("({}, {}) is not a resolution", resolution.x, resolution.y);
    }
    referenceResolution_ = resolution;
    FitCanvas();
}

void CanvasScaler::SetMatch(float match) {
    match_ = match > 0 ? Math::Clamp01(match) : 0;
    FitCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // A geometric mean, so that twice the width and half the height cancel out at a match of one half.
    return std::pow(screenSize.x / referenceResolution_.x, 1 - match_) *
           std::pow(screenSize.y / referenceResolution_.y, match_);
}

void CanvasScaler::FitCanvas() const {
    if (auto* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine
