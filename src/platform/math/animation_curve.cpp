/*
 * Evaluates a curve as cubic Hermite pieces between neighbouring keys. SetKeys puts the keys in
 * order of time, which Evaluate relies on for its binary search after Wrap has mapped the time
 * into the range of the keys.
 */
#include "platform/math/animation_curve.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace Engine {

namespace {

// In doubles: the span between keys far apart, and its product with a slope, need not be a float.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite slope on either side of the piece holds the earlier value until the next key.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const double span = double{to.time} - from.time;
    // With flat slopes and values 0 to 1, t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    const double t = (time - double{from.time}) / span, rest = 1 - t;
    return static_cast<float>(from.value + (double{to.value} - from.value) * t * t * (3 - 2 * t) +
                              span * t * rest * (from.outTangent * rest - to.inTangent * t));
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
    // Stable, so keys that share a time keep their given order and form a jump.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
    keys_ = std::move(keys);
}

float AnimationCurve::Wrap(float time) const {
    const float start = keys_.front().time, end = keys_.back().time;
    switch (time < start ? preWrapMode : time > end ? postWrapMode : CurveWrap::Clamp) {
        case CurveWrap::Loop: return start + Math::Repeat(time - start, end - start);
        case CurveWrap::PingPong: return start + Math::PingPong(time - start, end - start);
        default: return time;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    time = Wrap(time);
    // Written as a negation so that NaN, which fails every comparison, ends here too.
    if (!(time > keys_.front().time)) return keys_.front().value;
    // The first key strictly later than the time, so next[-1] is at or before it and the span is
    // never zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    return next == keys_.end() ? keys_.back().value : Hermite(next[-1], *next, time);
}

}  // namespace Engine
