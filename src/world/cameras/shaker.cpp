#include "world/cameras/shaker.h"

#include "platform/math/random.h"
#include "platform/runtime/time.h"

namespace Cameras {

using namespace Engine;

namespace {

constexpr float kSteadyMagnitude = 0.05f;

float RandomSign() {
    return Random::Value() >= 0.5f ? 1.0f : -1.0f;
}

}  // namespace

// Each offset is the magnitude times a direction, so a magnitude of no finite number would put the camera at none for
// the rest of the shake, and a rate of none would make its magnitude none.
void Shaker::Shake(float lifeTime, float magnitude, ShakeMode mode, float decreaseRate) {
    if (!std::isfinite(magnitude) || !std::isfinite(decreaseRate))
        throw Error("a shake's magnitude ({}) and its decrease rate ({}) must be finite", magnitude, decreaseRate);
    justDone_ = false;
    restTime_ = lifeTime;
    magnitude_ = magnitude;
    mode_ = mode;
    decreaseRate_ = decreaseRate;
    if (mode != ShakeMode::Sphere) signs_ = {RandomSign(), RandomSign()};
}

void Shaker::StepOffset() {
    if (!(restTime_ > 0)) {
        offset_ = {};
        if (end_ == ShakeEnd::ClearsDoneFlag) Clear();
        return;
    }
    restTime_ -= Time::DeltaTime();
    justDone_ = restTime_ <= 0;
    offset_ = NextDirection() * magnitude_;
    // A rate below zero makes it grow, but never beyond any number.
    const float next = magnitude_ * (1 - decreaseRate_);
    if (magnitude_ > kSteadyMagnitude && std::isfinite(next)) magnitude_ = next;
}

void Shaker::Clear() {
    restTime_ = 0;
    offset_ = {};
    if (end_ == ShakeEnd::ClearsDoneFlag) justDone_ = false;
}

Vector3 Shaker::NextDirection() {
    if (mode_ == ShakeMode::Sphere) return Random::InsideUnitSphere();
    const Vector3 onScreen{mode_ == ShakeMode::Vertical ? 0 : signs_.x, mode_ == ShakeMode::Horizonal ? 0 : signs_.y};
    signs_ = -signs_;
    return cameraTrs_->TransformDirection(onScreen);
}

}  // namespace Cameras
