#pragma once

#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"

namespace Engine {
class Text;
}

namespace Framework {

/// A slider as an on/off switch: a click on its "Handle Slide Area/Handle" flips the value.
class UISwitch final : public Engine::Component {
public:
    float GetValue() const { return slider_->GetValue(); }
    void AddOnValueChanged(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver);
    /// Takes every run-time listener off the slider.
    void RemoveOnValueChanged();

    void Awake() override;

private:
    void Forward(float value) { handler_(value); }
    void Flip(Engine::PointerEvent&, const Engine::Value&) { slider_->SetValue(1 - GetValue()); }

    Engine::Handle<Engine::Slider> slider_;
    Engine::ScriptHandler handler_;
};

/// The toggles among its direct children as tabs; of several that are on, the last counts.
class UITabGroup final : public Engine::Component {
public:
    /// -1 while none is known.
    int CurSelectIndex() const { return curSelect_; }
    /// An index that names no tab is ignored.
    void SetCurSelectIndex(int index);

    void Awake() override;

    Engine::HandlerSlot<int> handlerEntry;

private:
    void OnTabChanged(bool);

    std::vector<Engine::Handle<Engine::Toggle>> tabs_;
    int curSelect_ = -1;
};

}  // namespace Framework

namespace Velk {

/// Puts the toggles that are below it when it wakes into its group, and reports the index of each that turns on.
class ToggleGroupAdapter final : public Engine::Component {
public:
    using Host = Engine::ToggleGroup;

    void AddOnValueChanged(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver);
    void RemoveOnValueChanged();

    /// What was last set here, whatever the user has picked since.
    int Index() const { return index_; }
    void SetIndex(int index);

    void Awake() override;

private:
    std::vector<Engine::Handle<Engine::Toggle>> childToggles_;
    Engine::ScriptHandler handler_;
    int index_ = 0;
};

/// Ignores clicks while several fingers are down.
class SingleFingerToggle final : public Engine::Toggle {
public:
    void OnPointerClick(Engine::PointerEvent& event) override;
};

/// Ticks no item of its list, and reports every assignment of its value.
class IgnoreValueDropdown final : public Engine::Dropdown {
public:
    void AssignValue(int value);
    void OnPointerClick(Engine::PointerEvent& event) override;
    void OnSubmit() override;

private:
    void ClearSelect();
};

/// Shows the state of the toggle on its object.
class ToggleFollower : public Engine::Component {
public:
    void Awake() override;

private:
    virtual void Show(bool isOn) = 0;
    void OnDestroy() override;
};

/// Colours a text by whether the toggle on its object is on.
class UIToggleColorByState final : public ToggleFollower {
public:
    Engine::Handle<Engine::Text> targetText;
    Engine::Color colForOnState = Engine::Color::white, colForOffState = Engine::Color::white;

private:
    void Show(bool isOn) override;
};

/// Shows one object while the toggle on its object is on, and the other while it is off.
class UIToggleNodesByState final : public ToggleFollower {
public:
    Engine::Handle<Engine::SceneObject> nodeOn, nodeOff;

private:
    void Show(bool isOn) override;
};

}  // namespace Velk
