#include "world/input/joystick.h"

#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "ui/triggers/ui_manager_util.h"

namespace Velk {

using Engine::Vector2;

void Joystick::SetVisible(bool visible) {
    visible_ = visible;
    for (const Engine::Transform* part : {&GetTransform(), static_cast<Engine::Transform*>(thumb.Get())}) {
        if (auto* image = part ? part->GetComponent<Engine::Image>() : nullptr) image->SetEnabled(visible);
    }
    // A press on the stick itself must not count as one on the UI.
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = false;
}

void Joystick::SetActivated(bool activated) {
    activated_ = activated;
    if (!activated) EndJoystick();
}

void Joystick::EndJoystick() {
    if (std::exchange(state_, State::Idle) != State::Dragging) return;
    MoveThumb({});
    SetVisible(false);
    onMoveEnd();
}

void Joystick::OnTouchBegan(TouchEventParam& touch) {
    if (!activated_ || state_ != State::Idle || UIManagerUtil::IsOnUI(touch.position)) return;
    state_ = State::Pressed;
    pressPosition_ = touch.position;
}

void Joystick::OnTouchMove(TouchEventParam& touch) {
    constexpr float kPixelsToShow = 8;
    if (state_ == State::Idle) return;

    const Vector2 offset = touch.position - pressPosition_;
    if (visible_) {
        const Vector2 knob = ClampLength(offset, radius);
        MoveThumb(knob);
        onMove(knob / radius);
    } else if (Length(offset) > kPixelsToShow) {
        GetTransform().SetPosition(WithZ(pressPosition_));
        state_ = State::Dragging;
        SetVisible(true);
        onMoveStart();
    }
}

void Joystick::MoveThumb(Vector2 offset) {
    if (thumb) thumb->SetAnchoredPosition(offset);
}

}  // namespace Velk
