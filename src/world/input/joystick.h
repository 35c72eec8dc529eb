#pragma once

#include "platform/ui/rects/rect_transform.h"
#include "world/input/touch_dispatcher.h"

namespace Velk {

/// A stick that appears where a finger comes down outside the UI and drags. It sits, with its base image and a canvas
/// group, on a canvas that is drawn over the screen.
class Joystick final : public FingerListener {
public:
    bool IsVisible() const { return visible_; }
    /// Hiding keeps the press, but its lift raises nothing; its next move shows the stick again.
    void SetVisible(bool visible);
    bool IsActivated() const { return activated_; }
    /// A stick that is not activated ends its press and takes no other.
    void SetActivated(bool activated);
    /// As if the finger had lifted: `onMoveEnd` if the stick is shown.
    void EndJoystick();
    /// Centres the knob, lets go of the press and hides the stick, without an event.
    void OnUp();

    void OnTouchBegan(TouchEventParam& touch) override;
    void OnTouchMove(TouchEventParam& touch) override;
    void OnTouchEnd(TouchEventParam&) override { EndJoystick(); }
    void Awake() override { ApplyVisibility(); }

    Engine::CallbackList<> onMoveStart, onMoveEnd;
    Engine::CallbackList<Engine::Vector2> onMove;  ///< The knob's offset over `radius`: at most 1 long.

    Engine::Handle<Engine::RectTransform> thumb;  ///< The knob, with its own image.
    float radius = 120;                           ///< Pixels.

private:
    void ApplyVisibility();
    void MoveThumb(Engine::Vector2 offset);

    Engine::Vector2 pressPosition_;
    /// While a press is held, a visible stick is one that is being dragged.
    bool isOnPress_ = false, visible_ = false, activated_ = true;
};

}  // namespace Velk
