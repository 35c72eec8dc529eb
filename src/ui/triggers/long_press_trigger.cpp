/*
 * Runs a press as a chain of delayed calls: the down event schedules the first fire, each fire
 * schedules the next, and the release ends the chain and reports the index it had reached.
 * UILongPressTrigger in Velk narrows which presses start the chain and what keeps it going.
 */
#include "ui/triggers/long_press_trigger.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "ui/triggers/ui_manager_util.h"

namespace Framework {

void LongPress::RemoveLongPressListener() {
    longPressHandler.Clear();
    triggerTime_.clear();
    Rest();
}

void LongPress::OnPointerDown(Engine::PointerEvent& event) {
    if (!longPressHandler || !Starts(event)) return;
    if (triggerTime_.empty()) throw Engine::Error("the long press of '{}' has no trigger times", Name());
    Rest();
    Schedule();
}

void LongPress::OnPointerUp(Engine::PointerEvent&) {
    // Read before Rest sets it back to 0: a release after fires 0 and 1 reports 2, a tap reports
    // 0.
    const int index = triggerIndex_;
    Rest();
    longPressHandler(index);
}

void LongPress::Schedule() {
    if (triggerTime_.empty()) return;
    // The last time repeats: with {0.5, 0.2} the waits are 0.5, 0.2, 0.2 and so on.
    CallLater(triggerTime_[std::min<size_t>(triggerIndex_, triggerTime_.size() - 1)], [this] { Fire(); });
}

void LongPress::Fire() {
    if (!longPressHandler || !GetSceneObject().IsActiveInHierarchy() || !IsStillHeld()) return;
    // The handler may end this press or start another, and both change press_. Scheduling
    // regardless would revive the ended chain or add a second one.
    const int press = press_;
    longPressHandler(triggerIndex_++);
    if (press == press_) Schedule();
}

void LongPress::Rest() {
    CancelDelayedCalls();
    triggerIndex_ = 0;
    ++press_;
}

}  // namespace Framework

bool Velk::UILongPressTrigger::Starts(const Engine::PointerEvent& event) const {
    return UIManagerUtil::IsOnUI(event.position) == &GetSceneObject();
}

bool Velk::UILongPressTrigger::IsStillHeld() const {
    return Engine::Input::Get().GetMouseButton(0);
}
