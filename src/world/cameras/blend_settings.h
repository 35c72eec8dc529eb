#pragma once

#include <string>
#include <vector>

#include "platform/math/animation_curve.h"
#include "platform/render/image_effects.h"
#include "platform/render/texture.h"

namespace Velk {

/// Switches a main and a child camera between two configurations, and plays named presets of the blend effect on the
/// child.
class BlendSettings final : public Engine::Component {
public:
    struct SingleCameraMode {
        /// Does nothing without a camera.
        void Apply() const;

        Engine::Handle<Engine::Camera> camera;
        bool cameraEnable = false;
        Engine::ClearMode clearFlags = Engine::ClearMode::SolidColor;
        Engine::Color color = Engine::Color::clear;
        std::vector<std::string> layers;
        int depth = 0;
    };

    struct AllCameraMode {
        void Apply() const;

        SingleCameraMode mainCameraMode, childCameraMode;
    };

    struct Setting {
        std::string name;
        Engine::ScreenBlendMode mode = Engine::ScreenBlendMode::Normal;
        Engine::Handle<Engine::Texture> texture;
        Engine::AnimationCurve amountCurve;  ///< Over seconds of game time.
    };

    /// Plays the first preset of that name from its start, until the next call. Any other name means no effect.
    void PlayCameraEffect(std::string_view effectName);

    void Start() override { StopEffect(); }
    void Update() override;

    AllCameraMode noCameraEffectMode, withCameraEffectMode;
    std::vector<Setting> settings;

private:
    void StopEffect();

    Engine::Handle<Engine::ScreenBlend> playingOn_;
    Engine::AnimationCurve amountCurve_;
    double effectStartTime_ = 0;
};

}  // namespace Velk
