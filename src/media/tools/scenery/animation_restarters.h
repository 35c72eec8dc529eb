#pragma once

#include "platform/scene/component.h"

namespace Engine {
class Animator;
}

namespace Framework {

/// Holds its object's animation and the particles below it for up to a second, so that copies do not move in step.
class AnimationRandomDelay_ForArtist final : public Engine::Component {
public:
    void Start() override;
};

/// At each enable but the first, replays the animator's current clip, whose state must bear the clip's name.
class EnableRestartAnimation_ForArtist final : public Engine::Component {
public:
    void OnEnable() override;

    Engine::Handle<Engine::Animator> animators;

private:
    bool firstEnable_ = true;
};

}  // namespace Framework
