#pragma once

#include <vector>

namespace Engine {

/// A key of a curve: its value at a time, and the slopes by which it is reached and left.
struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  ///< Value per second; an infinite one makes a step.
};

/// What a curve does outside its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A cubic curve through keys. Without keys it is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// A time that is not a number gives the first key's value.
    float Evaluate(float time) const;

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

private:
    float Wrap(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace Engine
