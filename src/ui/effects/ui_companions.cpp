/*
 * Ties helper objects and settings to the life of UI elements; the four components work apart from
 * one another. The first two build a companion, a nested canvas or an object in the world, and
 * show it only while they are enabled. The other two adjust a camera's clear mode in every late
 * update and a scaler's match once at the start.
 */
#include "ui/effects/ui_companions.h"

#include "platform/particles/particle_renderers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_scaler.h"

namespace Velk {

using namespace Engine;

namespace {

void Place(Transform& transform, Vector3 position, Vector3 angles) {
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(angles);
}

}  // namespace

void UIParticlePlayer::OnEnable() {
    if (!effect) return;
    // A copy of an ancestor would hold another player, which would copy it again on being enabled.
    if (GetTransform().IsChildOf(effect->GetTransform())) throw Error("the effect of '{}' contains its player", Name());
    SceneObject& holder = SceneObject::New(CHILD_CANVAS_NAME, &GetTransform());
    canvasInstance_ = holder;
    holder.SetLayer(kUiLayer);
    holder.AddComponent<Canvas>().GetRectTransform().SetSizeDelta({});
    RectTransform::Of(holder).SetAnchoredPosition({});

    SceneObject& instance = Instantiate(*effect, &holder.GetTransform());
    RectTransform& rect = RectTransform::Of(instance);
    Place(rect, {}, {});
    rect.SetLocalScale(Vector3::one);
    rect.SetAnchoredPosition({});
    for (UiParticles* graphic : instance.GetComponentsInChildren<UiParticles>()) graphic->raycastTarget = false;
}

// `prefab` and its local place are read only when the object is made; later changes don't reach an
// existing one.
SceneObject& UI3DFollow::GetFollowGO() {
    if (followGO_) return *followGO_;
    followGO_ = SceneObject::New("UI3DFollowGO");
    Place(followGO_->GetTransform(), initPos, initRot);
    if (prefab) Place(Instantiate(*prefab, &followGO_->GetTransform()).GetTransform(), prefabLocalPos, prefabLocalRot);
    return *followGO_;
}

void UI3DFollow::OnEnable() {
    SceneObject& companion = GetFollowGO();
    // Each enabling undoes moves made since the last one.
    companion.GetTransform().SetPosition(initPos);
    companion.GetTransform().SetEulerAngles(initRot);
    companion.SetActive(true);
}

void UI3DFollow::OnDisable() {
    if (followGO_) followGO_->SetActive(false);
}

void UICameraClearFlag::LateUpdate() {
    if (!uiCamera) return;
    // Searches only when the known camera is gone or inactive, and leaves out the UI camera, which
    // would otherwise find itself.
    if (!otherCamera || !otherCamera->IsActiveAndEnabled()) {
        std::vector<Camera*> others = Camera::All();
        std::erase(others, uiCamera.Get());
        otherCamera = others.empty() ? nullptr : others.front();
    }
    const bool alone = !otherCamera;
    // `wasAlone_` starts empty, so the first pass always sets the mode. After that a new
    // `uiCameraBgColor` waits for the next switch to being alone.
    if (std::exchange(wasAlone_, alone) == alone) return;
    uiCamera->clearMode = alone ? ClearMode::SolidColor : ClearMode::Depth;
    if (alone) uiCamera->backgroundColor = uiCameraBgColor;
}

void AutoCavasScalerAdjustor::Start() {
    const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Vector2 reference = scaler->ReferenceResolution(), screen = Screen::Area().Size();
    // With a 1920x1080 reference (1.78), a 1024x768 screen (1.33) gives 0, the width.
    scaler->SetMatch(screen.x / screen.y < reference.x / reference.y ? 0 : 1);
}

}  // namespace Velk
