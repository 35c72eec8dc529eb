/*
 * Casts rays from the screen into the scene and passes the object hit to callbacks. ClickTrigger
 * acts on the touches it is handed and filters them through CheckCondition, while ClickSelf polls
 * the input at each frame and answers only for its own object.
 */
#include "world/input/scene_picking.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "ui/triggers/ui_manager_util.h"
#include "world/input/touch_util.h"

namespace Velk {

using namespace Engine;

namespace {

bool IsLive(const Handle<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled();
}

std::optional<RayHit> Pick(const Camera& camera, Vector2 screenPoint, LayerMask mask) {
    return Physics::Raycast(camera.ScreenPointToRay(screenPoint), Math::kInfinity, {mask});
}

SceneObject& ObjectOf(const RayHit& hit) {
    return hit.collider->GetSceneObject();
}

}  // namespace

void ClickTrigger::Awake() {
    if (!mainCamera) mainCamera = Camera::Main();
}

// Gives a hit only for a lone touch off the UI, seen through an enabled camera. Without a hub
// there is none.
std::optional<RayHit> ClickTrigger::CheckCondition(const TouchEventParam& touch, LayerMask mask) const {
    const TouchDispatcher* hub = TouchDispatcher::Existing();
    if (touch.isOnUI || !hub || hub->TouchCount() != 1 || !IsLive(mainCamera) || UIManagerUtil::IsOnUI(touch.position))
        return std::nullopt;
    return Pick(*mainCamera, touch.position, mask);
}

void ClickTrigger::OnTouchBegan(TouchEventParam& touch) {
    const auto hit = CheckCondition(touch, layerMask);
    if (!hit) return;
    // Kept for OnTouchEnd, to tell whether the touch ends on the object where it began.
    beganHit_ = ObjectOf(*hit);
    callBack(ObjectOf(*hit), *hit);
}

void ClickTrigger::OnTouchMove(TouchEventParam& touch) {
    if (!callBack4Move) return;
    if (const auto hit = CheckCondition(touch, layerMask4Move)) callBack4Move(ObjectOf(*hit), *hit);
}

void ClickTrigger::OnTouchEnd(TouchEventParam& touch) {
    constexpr float kClickPixels = 5;
    const TouchDispatcher* hub = TouchDispatcher::Existing();
    // The lift that ends a drag of the stick is not a click.
    if (!callBack4End || (hub && hub->JoystrickControl)) return;
    const auto hit = CheckCondition(touch, layerMask4End);
    if (!hit) return;

    SceneObject& object = ObjectOf(*hit);
    // The ground is left out because a long drag can begin and end on it; there only the pixel
    // limit decides.
    const bool stayedOnObject = beganHit_.Get() == &object && object.Layer() != Layers::Get().NameToLayer("Ground");
    // Both sides are squared: 25 still counts as a click, 26 does not.
    if (stayedOnObject || touch.SqrAmassOffset() <= kClickPixels * kClickPixels) callBack4End(object, *hit);
}

// Skips the checks for touches and UI, and uses layerMask for both callbacks, so layerMask4End has
// no say here.
bool ClickTrigger::InvokeRaycast() {
    const auto hit = mainCamera ? Pick(*mainCamera, Input::Get().MousePosition(), layerMask) : std::nullopt;
    if (!hit) return false;
    SceneObject& object = ObjectOf(*hit);
    callBack(object, *hit);
    callBack4End(object, *hit);
    return true;
}

void ClickSelf::Start() {
    if (!mainCamera) mainCamera = Camera::Main();
}

void ClickSelf::Update() {
    const Input& input = Input::Get();
    const bool pressed =
        input.GetMouseButtonDown(0) || (input.TouchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Began);
    if (!pressed || !IsLive(mainCamera) || Framework::TouchUtil::IsFirstPointerOverUi()) return;
    const auto hit = Pick(*mainCamera, input.MousePosition(), layerMask);
    // The ray's hit must be this very object; another one hit in its place takes the click.
    if (hit && &ObjectOf(*hit) == &GetSceneObject()) callBack(GetSceneObject(), *hit);
}

}  // namespace Velk
