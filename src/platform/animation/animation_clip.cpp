/*
 * Checks a filled-in clip and completes it, raising with the index of the track at fault.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/animation/animated_property.h"

namespace Engine {

void AnimationClip::Finish() {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(length >= 0 && std::isfinite(length))) throw Error("length: {} is not a length", length);
    if (rootMotion.Width() != 0 && rootMotion.Width() != 3) throw Error("rootMotion: a key takes 3 numbers");

    float end = rootMotion.EndTime();
    for (size_t i = 0; i < tracks.size(); ++i) {
        try {
            AnimatedProperty::Check(tracks[i]);
        } catch (const Error& error) {
            throw Error("tracks[{}]: {}", i, error.what());
        }
        end = std::max(end, tracks[i].EndTime());
    }
    for (const AnimationEvent& event : events) {
        // A length of 0 means not given, so it sets no upper bound on event times.
        if (!(event.time >= 0 && std::isfinite(event.time)) || (length > 0 && event.time > length)) {
            throw Error("events: the time {} is outside the clip", event.time);
        }
        end = std::max(end, event.time);
    }
    // Stable, so events at the same time keep their given order.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    if (length == 0) length = end;
}

}  // namespace Engine
