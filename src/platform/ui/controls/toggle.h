#pragma once

#include "platform/ui/controls/control.h"

namespace Engine {

class Toggle;

/// Keeps at most one of its toggles on, while it is enabled.
class ToggleGroup : public Component {
public:
    /// Null when none is on.
    Toggle* ActiveToggle() const;

    /// Without it, the toggle that is on goes off only when another goes on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& chosen);

    std::vector<Handle<Toggle>> toggles_;
};

/// A control that is on or off: a click turns it over and raises its event, and its checkmark shows while it is on. In
/// a group, at most one of its toggles is on.
class Toggle : public Control, public PointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    /// In a group, the toggle that was on raises its event first.
    void SetIsOn(bool isOn);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    /// Shown while the toggle is on.
    Graphic* Checkmark() const;
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit() override;

    CallbackList<bool> onValueChanged;

private:
    friend class ToggleGroup;

    ToggleGroup* EnabledGroup() const;
    void Switch(bool isOn);
    void ShowCheckmark() const;

    Handle<ToggleGroup> group_;
    Handle<Graphic> checkmark_;
    bool isOn_ = false;
};

}  // namespace Engine
