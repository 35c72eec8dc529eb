/*
 * Fades the screen through a colour and blurs the view for a set time. A fade joins the list
 * through AddCameraEffect, Update moves its clock and works out its present colour, and OnGUI
 * paints that colour, so drawing depends on the last Update. Finished fades leave the list before
 * their callbacks run. The blur takes no part in this: it is a component that is set up once and
 * destroyed after its duration.
 */
#include "world/cameras/camera_effect_mgr.h"

#include <algorithm>

#include "platform/render/image_effects.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "world/cameras/screen_cover.h"

namespace Velk {

using namespace Engine;

CameraFadeGUI::CameraFadeGUI(const CameraEffectConfig& config, Callback<> onFinish)
    : finishCk(std::move(onFinish)), color_(config.color) {
    // The check must precede the copy, which would otherwise write past the three-element array. A
    // shorter list overwrites only the front: {1} gives 1, 0.5 and 0.5.
    if (config.times.size() > lerpTimes_.size()) throw Error("a fade has three times, not {}", config.times.size());
    std::ranges::copy(config.times, lerpTimes_.begin());
}

void CameraFadeGUI::OnUpdate() {
    currentTime_ += Time::DeltaTime();
    const auto [fadeIn, hold, fadeOut] = lerpTimes_;
    // A fade-in of 0 never enters this branch, so the division by it is not reached.
    if (currentTime_ < fadeIn) {
        colorLerp_ = Lerp(Color::clear, color_, currentTime_ / fadeIn);
    } else if (currentTime_ < fadeIn + hold) {
        colorLerp_ = color_;
    } else if (!IsFinished()) {
        // With three times of 0.5, a clock of 1.25 gives (1.25 - 1) / 0.5 = 0.5, halfway back to
        // clear.
        colorLerp_ = Lerp(color_, Color::clear, (currentTime_ - fadeIn - hold) / fadeOut);
    }
}

void CameraFadeGUI::OnGUI() const {
    CoverScreen(colorLerp_);
}

bool CameraFadeGUI::IsFinished() const {
    // The negated comparison also counts a NaN sum as finished, so such a fade is removed instead
    // of staying for good.
    return !(currentTime_ < lerpTimes_[0] + lerpTimes_[1] + lerpTimes_[2]);
}

void CameraEffectMgr::CutCamera(Color color, std::vector<float> times, CameraEffectTypes type, Callback<> callback) {
    CameraEffectConfig config;
    config.cameraEffectType = type;
    config.color = color;
    config.times = std::move(times);
    AddCameraEffect(config, std::move(callback));
}

void CameraEffectMgr::AddCameraEffect(const CameraEffectConfig& config, Callback<> callback) {
    cameraEffects_.emplace_back(config, std::move(callback));
}

void CameraEffectMgr::SetRadialBlur(Vector3 center, float strength, bool enableVignette, float sharpness,
                                    float darkness, float duration) {
    if (!GetComponent<Camera>()) throw Error("'{}' has no camera to blur", Name());
    auto& blur = GetSceneObject().GetOrAddComponent<RadialBlur>();
    blur.center = XY(center);
    blur.strength = strength;
    blur.enableVignette = enableVignette;
    blur.sharpness = sharpness;
    blur.darkness = darkness;
    blur.SetEnabled(true);
    Destroy(&blur, duration);
}

void CameraEffectMgr::Update() {
    // The callbacks come last, as they may start fades.
    std::vector<Callback<>> due;
    for (CameraFadeGUI& fade : cameraEffects_) {
        fade.OnUpdate();
        // Copied, because the erase below destroys the fade that holds the callback.
        if (fade.IsFinished()) due.push_back(fade.finishCk);
    }
    std::erase_if(cameraEffects_, std::mem_fn(&CameraFadeGUI::IsFinished));
    for (const Callback<>& callback : due) Guard(callback);
}

void CameraEffectMgr::OnGUI() {
    for (const CameraFadeGUI& fade : cameraEffects_) fade.OnGUI();
}

}  // namespace Velk
