#pragma once

#include "platform/scene/component.h"
#include "platform/ui/events/pointer_event.h"
#include "ui/triggers/trigger_slot.h"

namespace Framework {

/// Fires with 0, 1, 2, ... on a schedule while it is pressed, and once more on every release, even of a tap.
class LongPress : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler {
public:
    /// The seconds before each fire; the last one repeats.
    void SetTriggerTime(std::vector<float> triggerTime) { triggerTime_ = std::move(triggerTime); }
    /// Also drops the schedule.
    void RemoveLongPressListener();

    /// Raises when there is a handler but no schedule.
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

    TriggerSlot<int> longPressHandler;

private:
    virtual bool Starts(const Engine::PointerEvent&) const { return true; }
    virtual bool IsStillHeld() const { return true; }

    void Schedule();
    void Fire();
    void Rest();

    std::vector<float> triggerTime_;
    int triggerIndex_ = 0;
    int press_ = 0;  ///< Changes whenever a press starts or is ended.
};

/// Hands the scripts a press on its object that lasts: 0, 1, 2, ... on a schedule while it is held, and once more at
/// its release, even of a tap.
class UILongPressTrigger final : public LongPress {};

}  // namespace Framework

namespace Velk {

/// Starts only when its own object is the front-most under the press, and stops with the primary button.
class UILongPressTrigger final : public Framework::LongPress {
    bool Starts(const Engine::PointerEvent& event) const override;
    bool IsStillHeld() const override;
};

}  // namespace Velk
