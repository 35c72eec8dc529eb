#include "platform/animation/playhead.h"

#include <algorithm>

namespace Engine {
namespace {

/// A step over more laps than this sends the events of the last ones only.
constexpr int kMaxLapsOfEvents = 16;
constexpr double kMaxLaps = 1e12;

/// NaN gives 0.
double Bounded(double laps) {
    return laps > 0 ? std::min(laps, kMaxLaps) : 0;
}

}  // namespace

Playhead::Playhead(Handle<AnimationClip> clip, float normalizedTime)
    : clip_(std::move(clip)), laps_(Bounded(normalizedTime)) {}

float Playhead::ClipTime() const {
    return static_cast<float>((Loops() ? laps_ - std::floor(laps_) : std::min(laps_, 1.0)) * LapSeconds());
}

Vector3 Playhead::Advance(float seconds, std::vector<AnimationEvent>& events) {
    const double from = laps_;
    const float fromTime = ClipTime();
    laps_ = Bounded(laps_ + Bounded(seconds / LapSeconds()));
    if (!clip_) return {};

    CollectEvents(from, events);
    fresh_ = false;

    const AnimationTrack& path = clip_->rootMotion;
    const auto wraps = static_cast<float>(Loops() ? std::floor(laps_) - std::floor(from) : 0);
    return XYZ(path.Sample(ClipTime()) - path.Sample(fromTime) + (path.Sample(clip_->length) - path.Sample(0)) * wraps);
}

void Playhead::CollectEvents(double from, std::vector<AnimationEvent>& events) const {
    const double lastLap = Loops() ? std::floor(laps_) : 0;
    const double firstLap = Loops() ? std::max(std::floor(from), lastLap - kMaxLapsOfEvents) : 0;
    // The clip's events are in order of time, and those of each lap that the step passes are found by halves: a clip
    // may hold very many, and every animator that plays it steps at every frame.
    const std::vector<AnimationEvent>& all = clip_->events;
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        const auto at = [&](const AnimationEvent& event) { return lap + event.time / LapSeconds(); };
        const auto first = std::ranges::partition_point(
            all, [&](const AnimationEvent& event) { return !(at(event) > from || (fresh_ && at(event) == from)); });
        const auto end = std::partition_point(first, all.end(), [&](const auto& event) { return at(event) <= laps_; });
        events.insert(events.end(), first, end);
    }
}

}  // namespace Engine
