/*
 * Answers, without state of its own, whether a press or release this frame belongs to the scene,
 * by combining the mouse button with the first touch and ruling out pointers over the UI.
 */
#include "world/input/touch_util.h"

#include "platform/input/input.h"
#include "platform/ui/events/event_system.h"

namespace Framework {

using Engine::EventSystem;
using Engine::Input;
using Engine::TouchPhase;

namespace {

bool IsFirstTouchIn(TouchPhase phase) {
    // The count is checked first, since touch 0 exists only while a finger is reported; further
    // fingers are not looked at.
    return Input::Get().TouchCount() > 0 && Input::Get().GetTouch(0).phase == phase;
}

}  // namespace

bool TouchUtil::IsTouchDownInScene() {
    return (Input::Get().GetMouseButtonDown(0) || IsFirstTouchIn(TouchPhase::Began)) && !IsFirstPointerOverUi();
}

bool TouchUtil::IsTouchUpInScene() {
    return (Input::Get().GetMouseButtonUp(0) || IsFirstTouchIn(TouchPhase::Ended)) && !IsFirstPointerOverUi();
}

bool TouchUtil::IsPointerOverUi(int pointerId) {
    const EventSystem* events = EventSystem::Current();
    return events && events->IsPointerOverUi(pointerId);
}

bool TouchUtil::IsFirstPointerOverUi() {
    const Input& input = Input::Get();
    return IsPointerOverUi(input.TouchCount() > 0 ? input.GetTouch(0).fingerId : EventSystem::kMousePointer);
}

}  // namespace Framework
