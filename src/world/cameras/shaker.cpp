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

void Shaker::Shake(float lifeTime, float magnitude, ShakeMode mode, float decreaseRate) {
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
    if (magnitude_ > kSteadyMagnitude) magnitude_ *= 1 - decreaseRate_;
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
