#pragma once

#include <map>
#include <vector>

#include "platform/animation/animated_property.h"

namespace Engine {

class AnimationClip;

/// Blends clips onto one tree of objects. A clip's targets are looked up when it is first added, and a track without a
/// target is passed over. What the clips leave of a property is filled with the value that it had at that time.
class PoseMixer {
public:
    /// The weights of one pose add up to 1 at most.
    void Add(Transform& root, const AnimationClip& clip, float seconds, float weight);
    /// Writes the pose that has been added, and starts the next.
    void Apply();

private:
    struct Channel {
        AnimatedProperty property;
        Vector4 rest, sum;
        float weight = 0;
        bool wasDriven = false;

        void Add(Vector4 value, float share);
    };
    static constexpr size_t kNoChannel = SIZE_MAX;

    size_t ChannelFor(Transform& root, const AnimationTrack& track);

    std::vector<Channel> channels_;
    std::map<int, std::vector<size_t>> channelsOfTracks_;  ///< By the clip's instance id.
};

}  // namespace Engine
