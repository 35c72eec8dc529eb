/*
 * Gathers weighted samples per property in channels, then writes one blended value for each. Add
 * is called for each clip of a pose, and Apply ends the pose by emptying the sums. Channels and
 * track lookups persist between poses.
 */
#include "platform/animation/pose_mixer.h"

#include <algorithm>

#include "platform/animation/animation_clip.h"
#include "platform/diagnostics/debug.h"

namespace Engine {

void PoseMixer::Channel::Add(Vector4 value, float share) {
    // A quaternion and its negative are the same rotation, but summed with opposite signs they
    // would cancel out.
    if (property.IsRotation() && Dot(sum, value) < 0) value = -value;
    sum += value * share;
    weight += share;
}

void PoseMixer::Add(Transform& root, const AnimationClip& clip, float seconds, float weight) {
    std::vector<size_t>& indices = channelsOfTracks_[clip.InstanceId()];
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        // True only for tracks not yet looked up, so later calls reuse the stored indices.
        if (i == indices.size()) indices.push_back(ChannelFor(root, clip.tracks[i]));
        if (indices[i] == kNoChannel) continue;
        Channel& channel = channels_[indices[i]];
        channel.Add(channel.property.Sample(clip.tracks[i], seconds), weight);
    }
}

void PoseMixer::Apply() {
    for (Channel& channel : channels_) {
        // A property that has just been let go is written once more, to bring it back to rest.
        const bool driven = channel.weight > 0;
        if (!std::exchange(channel.wasDriven, driven) && !driven) continue;
        // A weight of 0.75 gets 0.25 of the rest value; a channel just let go gets rest alone.
        if (channel.weight < 1) channel.Add(channel.rest, 1 - channel.weight);
        const Vector4 value = std::exchange(channel.sum, {}) / std::exchange(channel.weight, 0.0f);
        Guard([&] { channel.property.Write(value); });
    }
}

size_t PoseMixer::ChannelFor(Transform& root, const AnimationTrack& track) {
    const std::optional<AnimatedProperty> property = AnimatedProperty::Find(root, track);
    if (!property) return kNoChannel;
    // Tracks that drive the same property share a channel, and so blend.
    const size_t index = std::ranges::find(channels_, *property, &Channel::property) - channels_.begin();
    if (index == channels_.size()) channels_.push_back({*property, property->Read()});
    return index;
}

}  // namespace Engine
