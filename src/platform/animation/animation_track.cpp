/*
 * Stores a property's keys and interpolates between them. SetKeys guarantees finite keys of one
 * width at strictly rising times, and Sample relies on that order for its binary search.
 */
#include "platform/animation/animation_track.h"

#include <algorithm>

#include "platform/diagnostics/error.h"

namespace Engine {

void AnimationTrack::SetKeys(const std::vector<std::vector<float>>& keys) {
    std::vector<Key> read;
    for (std::vector<float> key : keys) {
        if (key.size() < 2 || key.size() > 5) throw Error("a key is a time and one to four numbers");
        if (key.size() != keys.front().size()) throw Error("the keys differ in length");
        // Missing numbers become 0, so every key fills a Vector4; width_ remembers how many were
        // given, and Keys cuts back to it.
        key.resize(5);
        const Key next{key[0], {key[1], key[2], key[3], key[4]}};
        if (!std::isfinite(next.time) || !IsFinite(next.value)) throw Error("a key is not finite");
        if (!read.empty() && next.time <= read.back().time) throw Error("the key at {} is out of order", next.time);
        read.push_back(next);
    }
    // Assigned only after all keys have passed, so a raise leaves the former keys in place. Copies
    // of the track keep the list they share.
    keys_ = std::make_shared<const std::vector<Key>>(std::move(read));
    width_ = keys.empty() ? 0 : static_cast<int>(keys.front().size()) - 1;
}

std::vector<std::vector<float>> AnimationTrack::Keys() const {
    std::vector<std::vector<float>> keys;
    for (const auto& [time, value] : KeyList()) {
        keys.push_back({time, value.x, value.y, value.z, value.w});
        keys.back().resize(1 + width_);
    }
    return keys;
}

Vector4 AnimationTrack::Sample(float time) const {
    const std::vector<Key>& keys = KeyList();
    if (keys.empty()) return {};
    // Finds the first key later than `time`. With keys at 0, 1 and 2, time 1 finds the key at 2,
    // and time 2 finds the end, which returns the last value.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *(after - 1);
    if (after == keys.end() || interpolation == Interpolation::Step) return before.value;

    float t = Math::InverseLerp(before.time, after->time, time);
    // Eases in and out: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay.
    if (interpolation == Interpolation::Smooth) t = t * t * (3 - 2 * t);
    // A quaternion and its negative are the same rotation; the nearer of the two is the short way round.
    const bool flip = Dot(before.value, after->value) < 0 && property == "localRotation";
    return LerpUnclamped(before.value, flip ? -after->value : after->value, t);
}

const std::vector<AnimationTrack::Key>& AnimationTrack::KeyList() const {
    static const std::vector<Key> kNone;
    return keys_ ? *keys_ : kNone;
}

}  // namespace Engine
