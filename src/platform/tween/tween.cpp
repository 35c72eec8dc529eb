/*
 * Runs tweens from a shared list that owns them from `Start` until the sweep in `StepAll`. Each
 * step adds the frame's time, eases the fraction done and hands the value to the setter; reaching
 * the end goes through `Kill(true)`, which delivers the exact end value. Killing only clears
 * `running_`, so a tween may be killed from a callback while the list is being walked. The sweep
 * after the walk removes it.
 */
#include "platform/tween/tween.h"

#include <vector>

#include "platform/diagnostics/debug.h"
#include "platform/math/scalar.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"

namespace Engine {
namespace {

struct RunningTweens {
    std::vector<std::shared_ptr<Tween>> all;
};

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
// Dips below zero before it rises: about -0.088 at 0.5, and 1 at 1.
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// Mirrors a curve in both axes, so a slow start becomes a slow end.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// Runs the curve at double speed and half height, then its mirror image. With `Quad`, 0.25 gives
// 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2;
}

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace

Tween::Tween(float from, float to, float seconds, std::function<void(float)> setter)
    : from_(from), to_(to), duration_(seconds), startFrame_(Time::FrameCount()), setter_(std::move(setter)) {}

std::shared_ptr<Tween> Tween::Start(float from, float to, float seconds, std::function<void(float)> setter) {
    return Local<RunningTweens>().all.emplace_back(std::make_shared<Tween>(from, to, seconds, std::move(setter)));
}

// Both walks go by index and stop at the count they began with, because callbacks may start more tweens.

int Tween::KillAllOf(const Object& target, bool complete) {
    const auto& tweens = Local<RunningTweens>().all;
    int killed = 0;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // The reference is to the tween itself, not to its slot, so it stays good if a callback
        // makes the list grow.
        Tween& tween = *tweens[i];
        if (!tween.running_ || tween.target_ != &target) continue;
        tween.Kill(complete);
        ++killed;
    }
    return killed;
}

void Tween::StepAll() {
    auto& tweens = Local<RunningTweens>().all;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Step();
    std::erase_if(tweens, [](const auto& tween) {
        // Only here is it certain that the setter is not in the middle of its own call.
        if (!tween->running_) tween->setter_ = nullptr;
        return !tween->running_;
    });
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    target_ = target;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (running_) onComplete_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // Cleared before any callback runs, so a `Kill` from inside the setter or the completion
    // callback returns at once.
    if (!std::exchange(running_, false)) return;
    const std::function<void()> onComplete = std::exchange(onComplete_, nullptr);
    if (!complete || HasLostTarget()) return;
    // Both calls share one guard: if the setter throws, the completion callback is skipped.
    Guard([&] {
        setter_(to_);
        if (onComplete) onComplete();
    });
}

void Tween::Step() {
    if (HasLostTarget()) Kill();
    if (!running_ || startFrame_ == Time::FrameCount()) return;
    elapsed_ += unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Written as a negation so that a duration of zero or NaN also completes here and never
    // reaches the division below.
    if (!(elapsed_ < duration_)) return Kill(true);
    if (!Guard([&] { setter_(Math::LerpUnclamped(from_, to_, Eased(ease_, elapsed_ / duration_))); })) Kill();
}

}  // namespace Engine
