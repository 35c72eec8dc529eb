#pragma once

#include "platform/animation/animation_clip.h"

namespace Engine {

/// A place in a clip that moves forward. Without a clip, or in one without length, a lap takes a second.
class Playhead {
public:
    Playhead() = default;
    Playhead(Handle<AnimationClip> clip, float normalizedTime);

    AnimationClip* Clip() const { return clip_.Get(); }
    /// 1 for each lap; it goes on counting after a clip that does not loop has ended.
    double Laps() const { return laps_; }
    /// Seconds into the clip.
    float ClipTime() const;
    bool HasEnded() const { return !Loops() && laps_ >= 1; }

    /// Appends the events passed to `events`, and returns the root motion on the way.
    Vector3 Advance(float seconds, std::vector<AnimationEvent>& events);

private:
    bool Loops() const { return clip_ && clip_->loop; }
    double LapSeconds() const { return clip_ && clip_->length > 0 ? clip_->length : 1; }
    void CollectEvents(double from, std::vector<AnimationEvent>& events) const;

    Handle<AnimationClip> clip_;
    double laps_ = 0;
    bool fresh_ = true;  ///< An event at the very starting point is still to come.
};

}  // namespace Engine
