#pragma once

#include <cstdint>

#include "platform/math/animation_curve.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

// Each animates the own material of the renderer on its object, in game time.
namespace Framework {

/// Plays a sprite sheet left to right from the top row down, at most one tile a frame. Its object is switched off
/// during the delay, after the last play, and when it has no renderer.
class FrameAnimator_ForArtist final : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    int column = 1, row = 1;
    float fps = 60;
    bool isLoop = false;
    int playTimes = 1;
    float delayTime = 0;

private:
    void ShowTile();

    bool playing_ = true;
    int64_t tile_ = 0, completedPlays_ = 0;
    float carriedTime_ = 0;
};

/// Scrolls the texture of its object's material at an even speed.
class ScrollMaterialUV_ForArtist final : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    float scrollSpeed_X = 0, scrollSpeed_Y = 0.5f;  ///< In textures a second.
    float Random_X = 0, Random_Y = 0;               ///< The width of the range that each speed is drawn from.
    bool isOffsetXRandom = false, isOffsetYRandom = false;

private:
    Engine::Vector2 startOffset_;
};

/// Blends hue, saturation and alpha between two values each, as the curve goes from 0 to 1.
class ShiftMaterialColor_ForArtist final : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    Engine::AnimationCurve curve;
    float h0 = 0, h1 = 0, s0 = 0, s1 = 0, v = 0, a0 = 0, a1 = 0;
    float offsetTime = 0;
    float randomTime = 0;
};

}  // namespace Framework
