/*
 * Plays one clip at a time at full weight; starting another replaces the playhead without a blend.
 */
#include "platform/animation/simple_animation.h"

namespace Engine {

bool SimpleAnimation::Play(std::string_view clipName) {
    for (const Handle<AnimationClip>& candidate : clips) {
        if (candidate && candidate->Name() == clipName) return PlayClip(candidate);
    }
    // `clip` is tried last, so an entry of the same name in `clips` wins.
    return clip && clip->Name() == clipName && PlayClip(clip);
}

bool SimpleAnimation::PlayClip(const Handle<AnimationClip>& chosen) {
    // A null clip leaves the current one playing.
    if (chosen) playhead_ = {chosen, 0};
    return static_cast<bool>(chosen);
}

void SimpleAnimation::OnEnable() {
    AnimationPlayer::OnEnable();
    // A clip still under way is not restarted by enabling.
    if (playAutomatically && !IsPlaying()) Play();
}

void SimpleAnimation::Step(float seconds) {
    if (!IsPlaying()) return;
    Move(playhead_, seconds);
    AddToPose(playhead_, 1);
    // Before the events, one of which may start the next clip.
    if (playhead_.HasEnded()) Stop();
    ShowPose();
}

}  // namespace Engine
