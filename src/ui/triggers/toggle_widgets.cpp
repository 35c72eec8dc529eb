/*
 * Widgets built on toggles, sliders and dropdowns that pass changes of state on to script handlers
 * or to other objects. They collect their controls in Awake and listen to onValueChanged, so the
 * methods that use those controls need Awake to have run. Where a widget also sets a control
 * itself, its own listener may be called back in the middle of that.
 */
#include "ui/triggers/toggle_widgets.h"

#include "platform/input/input.h"
#include "platform/ui/graphics/text.h"
#include "ui/triggers/pointer_triggers.h"

using namespace Engine;

namespace Framework {

void UISwitch::Awake() {
    slider_ = GetComponent<Slider>();
    Transform* handle = GetTransform().Find("Handle Slide Area/Handle");
    if (!slider_ || !handle) throw Error("the switch '{}' needs a slider with a handle", Name());
    // A trigger that the handle already carries is kept, but its click handler is replaced. Flip
    // sets 1 minus the value, so 0 becomes 1 and 1 becomes 0.
    handle->GetSceneObject().GetOrAddComponent<UIClickTrigger>().clickHandler.Set(
        PointerSlot::Native(this, &UISwitch::Flip));
}

void UISwitch::AddOnValueChanged(const ScriptFunction& function, const ScriptTable& receiver) {
    const Callback<float> forward(this, &UISwitch::Forward);
    // Removed before it is added, so that repeated calls leave one Forward on the slider. The new
    // handler replaces the old one.
    slider_->onValueChanged.Remove(forward);
    slider_->onValueChanged.Add(forward);
    handler_ = {function, receiver};
}

void UISwitch::RemoveOnValueChanged() {
    handler_ = {};
    slider_->onValueChanged.Clear();
}

void UITabGroup::Awake() {
    for (const Transform* child : GetTransform().Children()) {
        auto* toggle = child->GetComponent<Toggle>();
        if (!toggle) continue;
        // Counts tabs, not children: a child without a toggle takes no index. With a label first
        // and two toggles after it, the toggles are 0 and 1.
        if (toggle->IsOn()) curSelect_ = static_cast<int>(tabs_.size());
        tabs_.emplace_back(toggle);
        toggle->onValueChanged.Add({this, &UITabGroup::OnTabChanged});
    }
}

void UITabGroup::SetCurSelectIndex(int index) {
    if (index == curSelect_ || index < 0 || index >= std::ssize(tabs_)) return;
    Toggle& tab = *tabs_[index];
    // Set before the toggle is switched on: if that raises OnTabChanged, the call that comes back
    // here with the same index returns at once, and handlerEntry runs once per change.
    curSelect_ = index;
    tab.SetIsOn(true);
    handlerEntry(index);
}

void UITabGroup::OnTabChanged(bool) {
    // Searches from the end, so with tabs 1 and 3 on, 3 is selected. If none is on, the last
    // selection stays.
    for (int index = static_cast<int>(tabs_.size()) - 1; index >= 0; --index) {
        if (tabs_[index] && tabs_[index]->IsOn()) return SetCurSelectIndex(index);
    }
}

}  // namespace Framework

namespace Velk {

void ToggleGroupAdapter::Awake() {
    for (Toggle* toggle : GetSceneObject().GetComponentsInChildren<Toggle>()) {
        childToggles_.emplace_back(toggle);
        toggle->SetGroup(GetComponent<ToggleGroup>());
    }
}

void ToggleGroupAdapter::AddOnValueChanged(const ScriptFunction& function, const ScriptTable& receiver) {
    // Awake fills childToggles_; before it there would be nothing to listen to, and the handler
    // would stay silent.
    if (!HasAwoken()) throw Error("the toggle group '{}' has never been active", Name());
    handler_ = {function, receiver};
    for (int index = 0; index < std::ssize(childToggles_); ++index) {
        if (!childToggles_[index]) continue;
        // The handle keeps a toggle that outlives this component from calling into it. In a switch
        // from one toggle to another, the one that turns off is not reported.
        childToggles_[index]->onValueChanged.Add([self = Handle(this), index](bool isOn) {
            if (isOn && self) self->handler_(index);
        });
    }
}

void ToggleGroupAdapter::RemoveOnValueChanged() {
    handler_ = {};
    for (const auto& toggle : childToggles_) {
        // Clears the whole event, so listeners that others put on these toggles go as well.
        if (toggle) toggle->onValueChanged.Clear();
    }
}

void ToggleGroupAdapter::SetIndex(int index) {
    if (index < 0 || index >= std::ssize(childToggles_)) throw Error("the group has no toggle {}", index);
    childToggles_[index]->SetIsOn(true);
    index_ = index;
}

void SingleFingerToggle::OnPointerClick(PointerEvent& event) {
    // A count of 0 passes too, so mouse clicks work.
    if (Input::Get().TouchCount() <= 1) Toggle::OnPointerClick(event);
}

void IgnoreValueDropdown::AssignValue(int value) {
    Debug::Log(fmt::format("NewValue:{}", value));
    SetValue(value);
    onValueChanged(value);
}

void IgnoreValueDropdown::OnPointerClick(PointerEvent& event) {
    Dropdown::OnPointerClick(event);
    // Runs after the base handler, so that it also reaches toggles which that call puts below this
    // object.
    ClearSelect();
}

void IgnoreValueDropdown::OnSubmit() {
    Dropdown::OnSubmit();
    ClearSelect();
}

void IgnoreValueDropdown::ClearSelect() {
    Debug::Log("ClearSelect1111");
    for (Toggle* item : GetSceneObject().GetComponentsInChildren<Toggle>()) item->SetIsOn(false);
}

void ToggleFollower::Awake() {
    auto* toggle = GetComponent<Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.Add({this, &ToggleFollower::Show});
    // The event tells of later changes only, so the state at the start is shown here.
    Show(toggle->IsOn());
}

void ToggleFollower::OnDestroy() {
    if (auto* toggle = GetComponent<Toggle>()) toggle->onValueChanged.Remove({this, &ToggleFollower::Show});
}

void UIToggleColorByState::Show(bool isOn) {
    if (targetText) targetText->SetColor(isOn ? colForOnState : colForOffState);
}

void UIToggleNodesByState::Show(bool isOn) {
    // Either node may be unset; the other still follows the toggle.
    if (nodeOff) nodeOff->SetActive(!isOn);
    if (nodeOn) nodeOn->SetActive(isOn);
}

}  // namespace Velk
