#pragma once

#include <string_view>

#include "platform/animation/animation_player.h"

namespace Engine {

/// Plays one clip at a time, without a controller.
class SimpleAnimation : public AnimationPlayer {
public:
    /// Plays the default clip from its start; false when there is none.
    bool Play() { return PlayClip(clip); }
    /// Likewise for the clip of that name.
    bool Play(std::string_view clipName);
    /// Leaves the pose as it is.
    void Stop() { playhead_ = {}; }
    bool IsPlaying() const { return playhead_.Clip() != nullptr; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Handle<AnimationClip> clip;                ///< The default.
    std::vector<Handle<AnimationClip>> clips;  ///< Further ones, to be played by name.
    bool playAutomatically = true;             ///< Each time it is enabled.

private:
    bool PlayClip(const Handle<AnimationClip>& chosen);
    void Step(float seconds) override;

    Playhead playhead_;
};

}  // namespace Engine
