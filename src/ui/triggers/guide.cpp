/*
 * Supports a guided tour of the UI: it finds which control lies under a pointer, converts
 * rectangles to screen or local points, and tells clicks, double clicks and long presses apart. In
 * the trigger, OnPointerDown starts a timer, Update fires the long press when the interval has
 * passed, and OnPointerUp stops it. The isLongPress_ flag links these steps to OnPointerClick,
 * which ignores the click that ends a long press.
 */
#include "ui/triggers/guide.h"

#include "platform/binding/class_info.h"
#include "platform/input/input.h"
#include "platform/runtime/time.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/rects/screen_space.h"
#include "ui/effects/small_graphics.h"

namespace Velk::Guide {

using namespace Engine;

namespace {

bool IsOneFinger() {
    // Zero touches pass as well, so a mouse press counts as one finger.
    return Input::Get().TouchCount() <= 1;
}

Component* ComponentOn(const Transform* place, const ClassInfo& type) {
    if (!place) return nullptr;
    for (Component* component : place->GetSceneObject().Components()) {
        if (type.IsInstance(*component)) return component;
    }
    return nullptr;
}

// A ray often hits a graphic inside a control and not the control's own object. For a Toggle, a
// hit on "Checkmark" looks two levels up and one on "Background" looks one level up; for a Button,
// a child with Empty4Raycast looks at its parent.
Component* ControlFor(const Transform& hit, const ClassInfo& type) {
    if (Component* own = ComponentOn(&hit, type)) return own;
    const auto is = [&](const std::type_info& wanted) { return type.type && *type.type->native == wanted; };
    const Transform* parent = hit.Parent();
    if (is(typeid(Toggle)) && hit.Name() == "Checkmark") return ComponentOn(parent ? parent->Parent() : nullptr, type);
    if (is(typeid(Toggle)) && hit.Name() == "Background") return ComponentOn(parent, type);
    if (is(typeid(Button)) && hit.GetComponent<Empty4Raycast>()) return ComponentOn(parent, type);
    return nullptr;
}

}  // namespace

void GuideHelper::GetUIRaycasterComponents(const Canvas& canvas, const PointerEvent& event,
                                           const ScriptFunction& function) {
    if (const auto* raycaster = canvas.GetComponent<GraphicRaycaster>()) function(raycaster->Raycast(event.position));
}

void GuideHelper::GetUIRaycastComponentOutGuideView(const Canvas& canvas, const PointerEvent& event,
                                                    const ClassInfo& type, const Transform* guideView,
                                                    const ScriptFunction& function) {
    const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    if (!raycaster) return;
    // The first hit outside the guide view decides, even when it has no matching control: the
    // function then gets null and deeper hits are not tried. With no such hit it is not called.
    for (const RaycastResult& result : raycaster->Raycast(event.position)) {
        const Transform& hit = result.sceneObject->GetTransform();
        if (guideView && hit.IsChildOf(*guideView)) continue;
        Component* control = ControlFor(hit, type);
        if (!control)
            Debug::LogWarning(fmt::format("检测到的第一个存在RaycastTarget的组件不是{0}__{1}", type.name, hit.Name()));
        return function(control);
    }
}

Vector2 GuideHelper::RectTransformToScreenPos(const RectTransform& rect, const Camera* camera) {
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 lie on a diagonal, so their mean is the centre: (100, 50) and (300, 150)
    // give (200, 100).
    return (ScreenSpace::FromWorldPoint(corners[0], camera) + ScreenSpace::FromWorldPoint(corners[2], camera)) / 2;
}

Vector2 GuideHelper::RectangleToLocalPointInRectangle(const RectTransform& origin, const Camera* camera,
                                                      const RectTransform& target) {
    // A failed conversion gives (0, 0), which a caller cannot tell from a real point there.
    return ScreenSpace::ToLocalPoint(target, RectTransformToScreenPos(origin, camera), camera).value_or(Vector2{});
}

void UIGuideTrigger::SetLongPressInterval(float seconds, bool once) {
    longPressInterval_ = seconds;
    longPressOnce_ = once;
}

void UIGuideTrigger::AddLongPressListener(const ScriptFunction& function, const ScriptFunction& pointUp) {
    longPressCallback_ = function;
    longPressPointUpCallback_ = pointUp;
}

void UIGuideTrigger::OnPointerClick(PointerEvent&) {
    if (isLongPress_ || !IsOneFinger() || !(singleClickCallback || doubleClickCallback)) return;
    // The first click calls the single callback at once, without waiting for a second. A second
    // one inside the interval calls only the double callback.
    if (Time::GameTime() - lastClickTime_ < kDoubleClickInterval) return doubleClickCallback();
    lastClickTime_ = Time::GameTime();
    singleClickCallback();
}

void UIGuideTrigger::OnPointerDown(PointerEvent&) {
    // Cleared before the early return, so that each new press makes clicks count again.
    isLongPress_ = false;
    if (!longPressCallback_ || !IsOneFinger()) return;
    longPressStart_ = Time::GameTime();
    longPressIndex_ = 0;
    isTouchDown_ = true;
}

void UIGuideTrigger::OnPointerUp(PointerEvent& event) {
    // isLongPress_ is left set, since the click that follows the release must still see it.
    isTouchDown_ = false;
    if (longPressCallback_ && isLongPress_ && IsOneFinger()) longPressPointUpCallback_(event);
}

void UIGuideTrigger::Update() {
    if (!longPressCallback_ || !isTouchDown_ || !(Time::GameTime() - longPressStart_ >= longPressInterval_)) return;
    // Restarting from the current time makes the press repeat. With an interval of 0.5 s noticed
    // at 0.52 s, the next is due at 1.02 s.
    longPressStart_ = Time::GameTime();
    isLongPress_ = true;
    // The index grows on each repeat, but with longPressOnce_ only the call with 1 goes out.
    if (++longPressIndex_ == 1 || !longPressOnce_) longPressCallback_(longPressIndex_);
}

}  // namespace Velk::Guide
