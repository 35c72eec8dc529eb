/*
 * Shows a 3D effect inside the UI by filming it with a camera of its own into a texture on a
 * RawImage. OnEnable, at once or at the end of the frame, claims a slot on the shared Stage,
 * builds camera and texture and then places the effect under the camera; OnDisable takes this down
 * and returns the slot. Apart from that, Start and OnDestroy count the users of one shared light,
 * which goes with its last user.
 */
#include "ui/effects/ui_3d_effect.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/runtime/local.h"
#include "platform/ui/graphics/raw_image.h"

namespace Velk {

using namespace Engine;

namespace {

int PixelsFor(float canvasUnits) {
    constexpr float kDesignWidth = 1280;
    // On a screen 2560 wide, 100 units become 200 pixels. The lower limit keeps a zero or negative
    // size from asking for an empty texture.
    return Math::Clamp(Math::TruncateToInt(Screen::Area().width / kDesignWidth * canvasUnits), 1, kMaxTextureSize);
}

}  // namespace

void UI3DEffect::OnEnable() {
    isDelay1Frame ? void(StartRoutine(AddAtEndOfFrame())) : AddEffect();
}

Routine UI3DEffect::AddAtEndOfFrame() {
    co_await EndOfFrame{};
    AddEffect();
}

void UI3DEffect::AddEffect() {
    auto& image = GetSceneObject().GetOrAddComponent<RawImage>();
    if (!effectPrefab) {
        image.SetTexture(nullptr);
        return Debug::LogError("EffectPrefab can't be null");
    }
    Stage& stage = Local<Stage>();
    const int slot = static_cast<int>(std::ranges::find(stage.taken, false) - stage.taken.begin());
    // With no slot free the search ends at kSlots, and the effect is not shown; nothing has been
    // claimed yet that would need undoing.
    if (slot == Stage::kSlots) return;
    stage.taken[slot] = true;
    // Recorded before the effect is instantiated: OnDisable empties it, and the check after
    // Instantiate relies on that.
    slot_ = slot;

    // Comes before the effect, which needs the camera's object as its parent.
    SetUpCamera(slot);
    image.SetColor(Color::white);
    image.SetTexture(renderTexture_.Get());
    image.SetEnabled(true);

    SceneObject& effect = isPrefab ? Instantiate(*effectPrefab, &cameraObject_->GetTransform()) : *effectPrefab;
    // The effect's own scripts have run by now, and may have switched this component off.
    if (slot_ != slot) return;
    stage.effects[slot] = effect_ = effect;
    effect.GetTransform().SetParent(&cameraObject_->GetTransform());
    effect.GetTransform().SetLocalPosition(position);
    effect.GetTransform().SetLocalEulerAngles(rotation);
}

void UI3DEffect::SetUpCamera(int slot) {
    SceneObject& object = SceneObject::New("UIEffectCamera");
    cameraObject_ = object;
    // The object is not tied to a scene, so OnDisable has to destroy it.
    object.KeepAcrossScenes();
    // Slots lie 50 apart along x, which puts slot 2 at 1100 and keeps effects shown at the same
    // time away from each other.
    object.GetTransform().SetPosition({1000 + 50 * static_cast<float>(slot), 360, 620});
    object.GetTransform().SetEulerAngles(cameraRot);

    const Vector2 size = GetRectTransform().SizeDelta();
    auto& camera = object.AddComponent<Camera>();
    camera.backgroundColor = Color::clear;
    camera.cullingMask = layerMask;
    camera.fieldOfView = fieldOfView;
    camera.targetTexture = renderTexture_ = Create<RenderTexture>(PixelsFor(size.x), PixelsFor(size.y), 16);
    if (!addLight) return;
    auto& light = object.AddComponent<Light>();
    light.kind = LightType::Point;
    light.range = 50;
}

void UI3DEffect::OnDisable() {
    // Cancels an AddEffect still waiting for the end of the frame, which would otherwise build
    // everything after the component was disabled.
    StopAllRoutines();
    if (SceneObject* effect = std::exchange(effect_, {}).Get()) {
        dontDestorySceneObject ? effect->GetTransform().SetLocalPosition({0, 0, -50}) : Destroy(effect);
    }
    // Switched off first, so that it does not go on rendering into the texture destroyed below.
    if (auto* camera = cameraObject_ ? cameraObject_->GetComponent<Camera>() : nullptr) camera->SetEnabled(false);
    Destroy(std::exchange(cameraObject_, {}).Get());
    Destroy(std::exchange(renderTexture_, {}).Get());
    if (auto* image = GetComponent<RawImage>()) image->SetEnabled(false);
    // Empty if no slot was ever claimed. Clearing it as it is read keeps a second call from
    // releasing a slot that another component has taken since.
    if (const auto slot = std::exchange(slot_, {})) {
        Local<Stage>().taken[*slot] = false;
        Local<Stage>().effects[*slot] = nullptr;
    }
}

void UI3DEffect::Start() {
    Stage& stage = Local<Stage>();
    if (addLight || !stage.lightTemplate) return;
    // The first user creates the light, and later ones only raise the count.
    if (!stage.light) stage.light = Instantiate(*stage.lightTemplate);
    ++stage.lightUsers;
    // OnDestroy goes by this flag and not by `addLight`, which may have changed, so that the count
    // drops only for components that raised it.
    usesSharedLight_ = true;
}

void UI3DEffect::OnDestroy() {
    Stage& stage = Local<Stage>();
    if (usesSharedLight_ && --stage.lightUsers == 0) Destroy(std::exchange(stage.light, {}).Get());
}

}  // namespace Velk
