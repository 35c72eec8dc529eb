#pragma once

#include "platform/animation/animation_event.h"
#include "platform/animation/animation_track.h"

namespace Engine {

/// An asset: tracks and events over a stretch of time (docs/animation.md). It does not change once it has been played.
class AnimationClip : public Object {
public:
    /// Checks the tracks against the declared classes, puts the events in order, and gives a clip without a length
    /// that of its last key or event. Whoever fills in a clip calls this last; it raises on a fault.
    void Finish();

    float length = 0;  ///< Seconds.
    float frameRate = 30;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    AnimationTrack rootMotion;  ///< How far the object has travelled, along its own axes.
    std::vector<AnimationEvent> events;
};

}  // namespace Engine
