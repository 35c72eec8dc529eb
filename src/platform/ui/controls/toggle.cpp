/*
 * Turns a toggle over on a click or a submit and keeps its group down to one choice. Input goes
 * through SetIsOn, which applies the group's rule, and on to Switch, which stores the state,
 * updates the checkmark, has an enabled group switch off the others and raises the event last.
 * SetGroup keeps the group's list in step with each toggle's own link to it.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/ui/graphics/graphic.h"

namespace Engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    // Runs over a copy, because Switch calls listeners, and one that calls SetGroup changes
    // toggles_ during the loop.
    for (const Handle<Toggle>& toggle : std::vector(toggles_)) {
        // A listener may have chosen yet another toggle in the meantime, and that choice stands.
        if (toggle && toggle != &chosen && toggle->IsOn() && chosen.IsOn()) toggle->Switch(false);
    }
}

void Toggle::SetIsOn(bool isOn) {
    const ToggleGroup* group = EnabledGroup();
    // The group itself calls Switch directly, past this check; otherwise the old toggle could not
    // go off when a new one is chosen.
    if (isOn == isOn_ || (isOn_ && group && !group->allowSwitchOff)) return;
    Switch(isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (!group) return;
    std::erase(group->toggles_, nullptr);
    group->toggles_.emplace_back(this);
    if (isOn_ && EnabledGroup()) group->SwitchOffAllBut(*this);
}

Graphic* Toggle::Checkmark() const {
    return checkmark_.Get();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
    if (AcceptsInput()) SetIsOn(!isOn_);
}

ToggleGroup* Toggle::EnabledGroup() const {
    return group_ && group_->IsEnabled() ? group_.Get() : nullptr;
}

void Toggle::Switch(bool isOn) {
    isOn_ = isOn;
    ShowCheckmark();
    if (ToggleGroup* group = EnabledGroup(); group && isOn) group->SwitchOffAllBut(*this);
    // If a listener reached through the group has switched this toggle back, that inner Switch has
    // raised the event already, and the outdated value is not announced.
    if (isOn_ == isOn) onValueChanged(isOn);
}

void Toggle::ShowCheckmark() const {
    if (checkmark_) checkmark_->GetRenderer().alpha = isOn_ ? 1 : 0;
}

}  // namespace Engine
