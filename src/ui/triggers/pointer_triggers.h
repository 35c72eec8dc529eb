#pragma once

#include "platform/scene/component.h"
#include "platform/ui/events/pointer_event.h"
#include "ui/triggers/trigger_slot.h"

namespace Framework {

using PointerSlot = TriggerSlot<Engine::PointerEvent&>;

/// While the interval after a click lasts, downs and ups are held back too.
class UIClickTrigger final : public Engine::Component,
                             public Engine::PointerClickHandler,
                             public Engine::PointerDownHandler,
                             public Engine::PointerUpHandler {
public:
    void OnPointerClick(Engine::PointerEvent& event) override {
        if (gate.Pass()) clickHandler(event);
    }
    void OnPointerDown(Engine::PointerEvent& event) override {
        if (gate.IsOpen()) clickDownHandler(event);
    }
    void OnPointerUp(Engine::PointerEvent& event) override {
        if (gate.IsOpen()) clickUpHandler(event);
    }

    PointerSlot clickHandler, clickDownHandler, clickUpHandler;
    ClickGate gate;
};

/// Hands the drags that start on its object to the scripts' handlers: at the start, at each move and at the end.
class UIDragTrigger final : public Engine::Component, public Engine::DragHandler {
public:
    void OnBeginDrag(Engine::PointerEvent& event) override { beginDragHandler(event); }
    void OnDrag(Engine::PointerEvent& event) override { dragHandler(event); }
    void OnEndDrag(Engine::PointerEvent& event) override { endDragHandler(event); }

    PointerSlot beginDragHandler, dragHandler, endDragHandler;
};

/// What a template tells the scripts about an element.
struct TriggerParam final : Engine::Component {
    float numberParam = 0;
    std::string stringParam;
};

}  // namespace Framework

/// A marker that templates carry.
struct ClickUpTrigger final : Engine::Component {};
