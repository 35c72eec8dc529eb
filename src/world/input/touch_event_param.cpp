/*
 * Keeps the state of tracked fingers between polls and chooses who hears of them. A poll updates
 * or adds records, raises events once for the whole list, then removes the ended ones. The front
 * record is the main finger, so the order of the list matters.
 */
#include "world/input/touch_event_param.h"

#include "platform/render/screen.h"
#include "world/input/touch_dispatcher.h"
#include "world/input/touch_util.h"

namespace Velk {

float TouchEventParam::SqrTotalOffset() const {
    constexpr float kReferenceWidth = 1280;
    // At a width of 2560 the factor is 0.5, so an offset of 10 pixels gives 50, not 100; at 1280
    // or less it stays 1.
    return SqrLength(totalOffset) * std::min(1.0f, kReferenceWidth / static_cast<float>(Engine::Screen::Width()));
}

void TouchEventParam::MoveTo(Engine::Vector2 point, Engine::Vector2 delta) {
    // Must come before the position changes, or each move would add zero.
    amassOffset += point - position;
    position = point;
    deltaPosition = delta;
    totalOffset = point - downPosition;
}

void TouchEventParam::Reset() {
    position = deltaPosition = totalOffset = amassOffset = {};
    isOnUI = false;
}

TouchEventParam& MultiTouchEventParam::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw Engine::Error("touch {} is out of range: there are {}", index, TouchCount());
    return *touches_[index];
}

TouchEventParam* MultiTouchEventParam::GetTouchByFingerId(int finger) const {
    for (const auto& touch : touches_) {
        if (touch->fingerId == finger) return touch.get();
    }
    return nullptr;
}

void MultiTouchEventParam::ModifyTouchInfo(const Engine::Touch& touch) {
    TouchEventParam* record = GetTouchByFingerId(touch.fingerId);
    if (!record) {
        record = touches_.emplace_back(std::make_shared<TouchEventParam>()).get();
        record->fingerId = touch.fingerId;
        record->isOnUI = Framework::TouchUtil::IsPointerOverUi(touch.fingerId);
        // Both start at the touch, so the MoveTo below leaves a new finger's offsets at zero.
        record->position = record->downPosition = touch.position;
    }
    record->MoveTo(touch.position, touch.deltaPosition);
    // Relies on both enums numbering the phases alike; reordering either would misroute events.
    record->eventType = static_cast<TouchEventType>(touch.phase);
}

void MultiTouchEventParam::RaiseEvent(TouchDispatcher& hub, bool anyMoved, bool allTouchEnded) {
    if (touches_.empty()) return;
    // A listener may release the hub, which empties the list under us.
    const std::shared_ptr<TouchEventParam> main = touches_.front();
    isOnUI_ = main->isOnUI;
    mainFingerId = main->fingerId;
    // One finger goes to the single-touch listeners, two to the multi-touch ones, and two that
    // have both lifted to both. The count is read again below because a listener may have emptied
    // the list.
    if (TouchCount() < 2 || allTouchEnded) hub.RaiseEvent(*main);
    if (TouchCount() >= 2) hub.RaiseMultiEvent(*this, anyMoved);
}

void MultiTouchEventParam::RemoveEndedTouches() {
    std::erase_if(touches_, [](const auto& touch) { return touch->eventType == TouchEventType::TouchEnded; });
}

void MultiTouchEventParam::ForceEndedTouch(TouchDispatcher& hub) {
    for (const auto& touch : touches_) touch->eventType = TouchEventType::TouchEnded;
    RaiseEvent(hub, false, true);
    Clear();
}

}  // namespace Velk
