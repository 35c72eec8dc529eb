#pragma once

#include <vector>

#include "platform/input/touch.h"
#include "platform/object/shared.h"

namespace Velk {

class TouchDispatcher;

/// The first four are the touch phases. A cancelled touch shows as MultiTouchMoved, which no listener is told of.
enum class TouchEventType {
    TouchBegan,
    TouchMoved,
    TouchStationary,
    TouchEnded,
    MultiTouchMoved,
    MultiTouch,
    ScrollWheel
};

/// One finger, updated in place for as long as it is tracked. Positions are pixels from the bottom left.
class TouchEventParam final : public Engine::Shared {
public:
    bool IsOnUI() const { return isOnUI; }
    float SqrAmassOffset() const { return SqrLength(amassOffset); }
    /// On a screen wider than 1280 pixels it is scaled down by the ratio of the widths (once, not squared).
    float SqrTotalOffset() const;

    /// Sets the position and brings both offsets up to date.
    void MoveTo(Engine::Vector2 point, Engine::Vector2 delta);
    void Reset();

    int fingerId = 0;  ///< -1 for the mouse.
    Engine::Vector2 position, deltaPosition;
    TouchEventType eventType = TouchEventType::TouchBegan;
    bool isOnUI = false;          ///< Where it came down.
    Engine::Vector2 totalOffset;  ///< From `downPosition`.
    Engine::Vector2 amassOffset;  ///< The sum of its moves.
    Engine::Vector2 downPosition;
};

/// The tracked fingers, in the order in which they were first seen. One of them is the main one.
class MultiTouchEventParam final : public Engine::Shared {
public:
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    /// Counts from 0; raises when there is no such finger.
    TouchEventParam& GetTouch(int index) const;
    /// Null when that finger is not tracked.
    TouchEventParam* GetTouchByFingerId(int finger) const;
    /// Of the main finger, as of the latest event.
    bool IsOnUI() const { return isOnUI_; }

    /// Updates the touch's record, or starts one.
    void ModifyTouchInfo(const Engine::Touch& touch);
    /// Has the hub deliver the main finger, the whole list, or both.
    void RaiseEvent(TouchDispatcher& hub, bool anyMoved, bool allTouchEnded);
    void RemoveEndedTouches();
    /// Ends and forgets every finger.
    void ForceEndedTouch(TouchDispatcher& hub);
    void Clear() { touches_.clear(); }

    int mainFingerId = -1;  ///< As of the latest event.

private:
    std::vector<std::shared_ptr<TouchEventParam>> touches_;  ///< The first is the main finger.
    bool isOnUI_ = false;
};

}  // namespace Velk
