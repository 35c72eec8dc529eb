/*
 * Plays a named blend preset on the child camera. The cameras switch to the mode with the effect,
 * a ScreenBlend takes over the preset's mode and texture, and Update sets its amount from the
 * curve at the game time passed since the start. The end of the curve does not stop the effect;
 * the next PlayCameraEffect does.
 */
#include "world/cameras/blend_settings.h"

#include <algorithm>

#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

void BlendSettings::SingleCameraMode::Apply() const {
    if (!camera) return;
    camera->SetEnabled(cameraEnable);
    camera->clearMode = clearFlags;
    camera->backgroundColor = color;
    camera->cullingMask = Layers::Get().MaskOf(layers);
    camera->depth = static_cast<float>(depth);
}

void BlendSettings::AllCameraMode::Apply() const {
    mainCameraMode.Apply();
    childCameraMode.Apply();
}

void BlendSettings::PlayCameraEffect(std::string_view effectName) {
    // Comes before the lookup, so that an empty or unknown name ends the running effect too.
    StopEffect();
    const auto preset = std::ranges::find(settings, effectName, &Setting::name);
    if (effectName.empty() || preset == settings.end()) return;

    withCameraEffectMode.Apply();
    // A blend component already on the camera is used again.
    playingOn_ = withCameraEffectMode.childCameraMode.camera->GetSceneObject().GetOrAddComponent<ScreenBlend>();
    playingOn_->mode = preset->mode;
    playingOn_->texture = preset->texture;
    playingOn_->SetEnabled(true);
    amountCurve_ = preset->amountCurve;
    effectStartTime_ = Time::PreciseGameTime();
    // This frame's update may be over, and would leave the last preset's amount to be drawn.
    Update();
}

void BlendSettings::Update() {
    if (!playingOn_) return;
    playingOn_->amount = amountCurve_.Evaluate(static_cast<float>(Time::PreciseGameTime() - effectStartTime_));
}

void BlendSettings::StopEffect() {
    playingOn_ = nullptr;
    noCameraEffectMode.Apply();
}

}  // namespace Velk
