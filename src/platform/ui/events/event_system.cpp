/*
 * Reads the frame's touches, mouse buttons and Return key and drives one PointerPress for each
 * pointer id. DispatchInput hands the frame to the system enabled first; its Dispatch forgets
 * released presses, tracks the touches, then the right and middle buttons, and sends the submit
 * last. Handlers run in the midst of this and may disable the system, so Track checks for that
 * each time, and disabling cancels the presses.
 */
#include "platform/ui/events/event_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/runtime/local.h"
#include "platform/ui/events/graphic_raycaster.h"

namespace Engine {

namespace {

// Kept in the order of enabling: the front one is current, and when it is disabled the next one
// takes over.
struct EventSystems {
    std::vector<Handle<EventSystem>> enabled;
};

}  // namespace

EventSystem* EventSystem::Current() {
    const auto& enabled = Local<EventSystems>().enabled;
    return enabled.empty() ? nullptr : enabled.front().Get();
}

void EventSystem::DispatchInput() {
    if (EventSystem* current = Current()) current->Dispatch();
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const Input& input = Input::Get();
    if (pointerId == kMousePointer) {
        // Without touches the answer comes from a fresh raycast at the mouse, so hovering counts;
        // with touches, the first finger stands in for the mouse.
        if (input.Touches().empty()) return GraphicRaycaster::FrontMostHit(input.MousePosition()).has_value();
        pointerId = input.Touches().front().fingerId;
    }
    // By identity: a tap on a button that destroyed itself was still a tap on the UI.
    const auto press = presses_.find(pointerId);
    return press != presses_.end() && press->second->Event().enterObject.Identity();
}

bool EventSystem::PressBeganOn(const Transform& element) const {
    return std::ranges::any_of(pressedThisFrame_, [&](const Handle<SceneObject>& pressed) {
        return pressed && pressed->GetTransform().IsChildOf(element);
    });
}

SceneObject* EventSystem::Selected() const {
    return selected_.Get();
}

void EventSystem::Select(SceneObject* object) {
    // The new selection is stored before the handler runs, so OnDeselect already sees it and may
    // select something else.
    const Handle<SceneObject> before = std::exchange(selected_, object);
    if (before && before != object)
        before->Notify<SelectionHandler>([](SelectionHandler& handler) { handler.OnDeselect(); });
}

void EventSystem::OnEnable() {
    Local<EventSystems>().enabled.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Local<EventSystems>().enabled, this);
    CancelPresses();
}

void EventSystem::Dispatch() {
    // A released press stays in the map until the next Dispatch, so that IsPointerOverUi still
    // finds it in the frame of the lift.
    std::erase_if(presses_, [](const auto& entry) { return entry.second->IsReleased(); });
    pressedThisFrame_.clear();

    const Input& input = Input::Get();
    for (const Touch& touch : input.Touches()) {
        Track(touch.fingerId, PointerButton::Left, touch.position, touch.phase == TouchPhase::Began, touch.IsLifted(),
              touch.phase == TouchPhase::Cancelled);
    }
    // The left button has been heard as a finger.
    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle}) {
        const int index = static_cast<int>(button);
        // The ids count down from kMousePointer: right is -1 - 1 = -2 and middle -1 - 2 = -3,
        // apart from the -1 that stands for the mouse in IsPointerOverUi.
        Track(kMousePointer - index, button, input.MousePosition(), input.GetMouseButtonDown(index),
              !input.GetMouseButton(index), false);
    }
    if (selected_ && input.GetKeyDown(KeyCode::Return)) {
        selected_->Notify<SelectionHandler>([](SelectionHandler& handler) { handler.OnSubmit(); });
    }
}

void EventSystem::CancelPresses() {
    // The map is emptied before any handler runs, so a handler that gets back here finds nothing
    // left to release.
    for (const auto& [pointerId, press] : std::exchange(presses_, {})) press->Release(true);
}

void EventSystem::Track(int pointerId, PointerButton button, Vector2 position, bool began, bool ended, bool cancelled) {
    if (!IsActiveAndEnabled()) return;
    if (began) presses_[pointerId] = std::make_shared<PointerPress>(pointerId, button, position);
    const auto entry = presses_.find(pointerId);
    if (entry == presses_.end()) return;

    // A handler that disables this component drops the press from the map.
    const std::shared_ptr<PointerPress> press = entry->second;
    if (began) {
        pressedThisFrame_.push_back(press->Event().pressObject);
        // A press on nothing selectable passes null, which clears the selection. This comes before
        // Press, so OnDeselect is heard ahead of OnPointerDown.
        Select(press->Selects());
        press->Press();
    }
    press->Move(position, dragThreshold);
    if (ended) press->Release(cancelled);
}

}  // namespace Engine
