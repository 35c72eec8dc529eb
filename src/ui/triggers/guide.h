#pragma once

#include "platform/binding/convert.h"
#include "platform/ui/events/pointer_event.h"
#include "platform/ui/rects/rect_transform.h"

namespace Engine {
class Canvas;
}

// What the tutorial, which is written in Lua, cannot do by itself.
namespace Velk::Guide {

/// Finds what lies under a touch on the UI, for a guide that leads the player through it.
class GuideHelper {
public:
    /// Calls the function with the hits under the event, front-most first; not at all if the canvas has no raycaster.
    static void GetUIRaycasterComponents(const Engine::Canvas& canvas, const Engine::PointerEvent& event,
                                         const Engine::ScriptFunction& function);
    /// Calls the function with the control of that type at the front-most hit outside the guide's view, or with nil if
    /// that hit is something else. A toggle's or a button's usual children stand for it.
    static void GetUIRaycastComponentOutGuideView(const Engine::Canvas& canvas, const Engine::PointerEvent& event,
                                                  const Engine::ClassInfo& type, const Engine::Transform* guideView,
                                                  const Engine::ScriptFunction& function);

    /// The element's centre, on the screen and within another rectangle.
    static Engine::Vector2 RectTransformToScreenPos(const Engine::RectTransform& rect, const Engine::Camera* camera);
    static Engine::Vector2 RectangleToLocalPointInRectangle(const Engine::RectTransform& origin,
                                                            const Engine::Camera* camera,
                                                            const Engine::RectTransform& target);
};

/// Tells clicks, double clicks, long presses and drags of one finger apart, in game time.
class UIGuideTrigger final : public Engine::Component,
                             public Engine::PointerClickHandler,
                             public Engine::PointerDownHandler,
                             public Engine::PointerUpHandler,
                             public Engine::DragHandler {
public:
    void SetLongPressInterval(float seconds, bool once);
    void AddLongPressListener(const Engine::ScriptFunction& function, const Engine::ScriptFunction& pointUp);
    /// The release and drag functions stay.
    void RemoveAllListener() { singleClickCallback = doubleClickCallback = longPressCallback_ = {}; }

    void OnPointerClick(Engine::PointerEvent& /*event*/) override;
    void OnPointerDown(Engine::PointerEvent& /*event*/) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& /*event*/) override { beginDragCallback(); }
    void OnDrag(Engine::PointerEvent& /*event*/) override { onDragCallback(); }
    void OnEndDrag(Engine::PointerEvent& /*event*/) override { endDragCallback(); }
    void Update() override;

    Engine::ScriptFunction singleClickCallback, doubleClickCallback, beginDragCallback, onDragCallback, endDragCallback;

private:
    static constexpr float kDoubleClickInterval = 0.2f;

    Engine::ScriptFunction longPressCallback_, longPressPointUpCallback_;
    float longPressInterval_ = 0.2f, lastClickTime_ = 0, longPressStart_ = 0;
    int longPressIndex_ = 0;
    bool longPressOnce_ = true, isLongPress_ = false, isTouchDown_ = false;
};

}  // namespace Velk::Guide
