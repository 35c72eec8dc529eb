#pragma once

#include <array>
#include <vector>

#include "platform/binding/callback.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Velk {

/// The kinds of camera effect.
enum class CameraEffectTypes { CameraFadeGUI };

/// What a camera effect does: its type, its colour, and its times of fading in, holding and fading out.
struct CameraEffectConfig : Engine::Shared {
    CameraEffectTypes cameraEffectType = CameraEffectTypes::CameraFadeGUI;
    Engine::Color color = Engine::Color::clear;
    std::vector<float> times;  ///< Seconds of fading in, holding and fading out; 0.5 for each that is left out.
};

/// A colour that fades in, holds and fades out.
class CameraFadeGUI {
public:
    /// Raises for more than three times.
    CameraFadeGUI(const CameraEffectConfig& config, Engine::Callback<> onFinish);

    void OnUpdate();
    void OnGUI() const;
    bool IsFinished() const;

    Engine::Callback<> finishCk;

private:
    Engine::Color color_, colorLerp_ = Engine::Color::clear;
    std::array<float, 3> lerpTimes_{0.5f, 0.5f, 0.5f};
    float currentTime_ = 0;
};

/// Runs screen fades, later ones over earlier ones, and radial blurs on its object's camera.
class CameraEffectMgr final : public Engine::Component {
public:
    void CutCamera(Engine::Color color, std::vector<float> times, CameraEffectTypes type, Engine::Callback<> callback);
    /// `callback` runs once, when the fade is gone.
    void AddCameraEffect(const CameraEffectConfig& config, Engine::Callback<> callback);
    /// A blur that is running takes the new values, and still ends when its own time is up.
    void SetRadialBlur(Engine::Vector3 center, float strength, bool enableVignette, float sharpness, float darkness,
                       float duration);

    void Update() override;
    void OnGUI() override;

private:
    std::vector<CameraFadeGUI> cameraEffects_;
};

}  // namespace Velk
