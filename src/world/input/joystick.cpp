/*
 * Follows one press from touch to lift. A press stays hidden until it has moved far enough to be a
 * drag; from then on each move shifts the knob and raises onMove, and the end raises onMoveEnd.
 */
#include "world/input/joystick.h"

#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "ui/triggers/ui_manager_util.h"

namespace Velk {

using Engine::Vector2;

void Joystick::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) ApplyVisibility();
}

void Joystick::ApplyVisibility() {
    for (const Engine::Transform* part : {&GetTransform(), static_cast<Engine::Transform*>(thumb.Get())}) {
        if (auto* image = part ? part->GetComponent<Engine::Image>() : nullptr) image->SetEnabled(visible_);
    }
    // A press on the stick itself must not count as one on the UI.
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = false;
}

void Joystick::SetActivated(bool activated) {
    if (std::exchange(activated_, activated) == activated) return;
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = false;
    if (!activated) EndJoystick();
}

// A press that never showed the stick was a tap, so it ends without an event. OnUp runs first, so
// the listeners of onMoveEnd find the stick hidden and free.
void Joystick::EndJoystick() {
    if (isOnPress_ && visible_) {
        OnUp();
        onMoveEnd();
    }
    isOnPress_ = false;
}

void Joystick::OnUp() {
    MoveThumb({});
    isOnPress_ = false;
    SetVisible(false);
}

void Joystick::OnTouchBegan(TouchEventParam& touch) {
    if (!activated_ || isOnPress_ || UIManagerUtil::IsOnUI(touch.position)) return;
    isOnPress_ = true;
    pressPosition_ = touch.position;
}

void Joystick::OnTouchMove(TouchEventParam& touch) {
    constexpr float kPixelsToShow = 8;
    if (!isOnPress_) return;

    const Vector2 offset = touch.position - pressPosition_;
    if (visible_) {
        // With a radius of 120, an offset of (300, 400) becomes (72, 96), and onMove gets (0.6,
        // 0.8).
        const Vector2 knob = ClampLength(offset, radius);
        MoveThumb(knob);
        onMove(knob / radius);
    } else if (Length(offset) > kPixelsToShow) {
        // Placed where the finger came down, not where it is now; the first onMove waits for the
        // next move.
        GetTransform().SetPosition(WithZ(pressPosition_));
        SetVisible(true);
        onMoveStart();
    }
}

void Joystick::MoveThumb(Vector2 offset) {
    if (thumb) thumb->SetAnchoredPosition(offset);
}

}  // namespace Velk
