/*
 * Turns polled platform input into touch events for the hub to deliver. The touch-screen source
 * copies the platform's touches into lasting records, raises events for the whole set, then drops
 * the fingers that ended. The mouse source reuses one record from press to release, with a flag
 * that carries the press from poll to poll.
 */
#include "world/input/touch_detectors.h"

#include "platform/input/input.h"
#include "platform/ui/events/event_system.h"
#include "world/input/touch_dispatcher.h"
#include "world/input/touch_util.h"

namespace Velk {

using Engine::Input;

void MobileTouchDetector::Update(TouchDispatcher& hub) {
    if (GetTouchCount() == 0) return fingers_->ForceEndedTouch(hub);

    bool anyMoved = false, allEnded = true;
    for (const Engine::Touch& touch : Input::Get().Touches()) {
        anyMoved |= touch.phase == Engine::TouchPhase::Moved;
        allEnded &= touch.IsLifted();
        fingers_->ModifyTouchInfo(touch);
    }
    fingers_->RaiseEvent(hub, anyMoved, allEnded);
    // Comes after the delivery, so that listeners still find a finger in the list in the poll that
    // ends it.
    fingers_->RemoveEndedTouches();
}

int MobileTouchDetector::GetTouchCount() const {
    return Input::Get().TouchCount();
}

PCTouchDetector::PCTouchDetector() {
    mouse_->fingerId = Engine::EventSystem::kMousePointer;
    wheel_->eventType = TouchEventType::ScrollWheel;
}

void PCTouchDetector::Update(TouchDispatcher& hub) {
    if (Input::Get().GetMouseButtonDown(MouseLeftKey)) Press(hub);
    // Press sets the flag just before, so began and the first moved or ended come in one poll.
    if (isTouchDown_) Follow(hub);
    if (!mouse_->isOnUI) Scroll(hub);
}

void PCTouchDetector::Press(TouchDispatcher& hub) {
    mouse_->Reset();
    mouse_->isOnUI = Framework::TouchUtil::IsPointerOverUi(Engine::EventSystem::kMousePointer);
    mouse_->eventType = TouchEventType::TouchBegan;
    mouse_->position = mouse_->downPosition = Input::Get().MousePosition();
    hub.RaiseEvent(*mouse_);
    isTouchDown_ = true;
}

void PCTouchDetector::Follow(TouchDispatcher& hub) {
    const Input& input = Input::Get();
    const bool held = input.GetMouseButton(MouseLeftKey);
    mouse_->eventType = held ? TouchEventType::TouchMoved : TouchEventType::TouchEnded;
    // If the release went by unpolled, ended is raised at the last known place. The delta is
    // worked out before MoveTo overwrites the position: from (100, 50) to (103, 54) it is (3, 4).
    if (held || input.GetMouseButtonUp(MouseLeftKey))
        mouse_->MoveTo(input.MousePosition(), input.MousePosition() - mouse_->position);
    hub.RaiseEvent(*mouse_);
    if (!held) isTouchDown_ = false;
}

void PCTouchDetector::Scroll(TouchDispatcher& hub) {
    wheel_->position.x = Input::Get().GetAxis(MouseScrollWheelKey);
    if (wheel_->position.x != 0) hub.RaiseEvent(*wheel_);
}

int PCTouchDetector::GetTouchCount() const {
    const Input& input = Input::Get();
    return input.GetMouseButton(MouseLeftKey) || input.GetMouseButtonDown(MouseLeftKey) ||
           input.GetMouseButtonUp(MouseLeftKey);
}

void PCTouchDetector::Release() {
    mouse_->Reset();
    isTouchDown_ = false;
}

}  // namespace Velk
