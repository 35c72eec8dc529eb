/*
 * Keeps the pressed and interactable state of a control and, after each change, passes the
 * matching tint to its target graphic through ShowState.
 */
#include "platform/ui/controls/control.h"

#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/graphic.h"

namespace Engine {

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState();
}

bool Control::AcceptsInput() const {
    return IsActiveAndEnabled() && interactable_ &&
           CanvasGroup::AllAbove(GetSceneObject(), [](const CanvasGroup& group) { return group.interactable; });
}

Graphic* Control::TargetGraphic() const {
    return targetGraphic_ ? targetGraphic_.Get() : GetComponent<Graphic>();
}

void Control::SetTargetGraphic(Graphic* graphic) {
    // The old graphic is whitened first, as ShowState only reaches the new target.
    if (Graphic* before = TargetGraphic()) before->GetRenderer().tint = Color::white;
    targetGraphic_ = graphic;
    ShowState();
}

void Control::OnPointerDown(PointerEvent& event) {
    if (Accepts(event)) pressed_ = true;
    ShowState();
}

void Control::OnPointerUp(PointerEvent& event) {
    // Does not ask whether input is still accepted, so a press cannot stick.
    if (event.button == PointerButton::Left) pressed_ = false;
    ShowState();
}

void Control::OnDisable() {
    pressed_ = false;
    ShowState();
}

void Control::ShowState() const {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    const Color tint = !interactable_ ? disabledTint : pressed_ ? pressedTint : Color::white;
    // A disabled component leaves its graphic white; `disabledTint` is for one that is not
    // interactable.
    graphic->GetRenderer().tint = IsActiveAndEnabled() ? tint : Color::white;
}

}  // namespace Engine
