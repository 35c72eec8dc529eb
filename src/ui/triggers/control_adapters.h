#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "ui/triggers/trigger_slot.h"

// An adapter hands one event of a control to one script function, as plain values. Adding a function twice delivers
// twice; removing it takes every run-time listener off the control's event, also those of others.
namespace Framework {

template <class Control>
class ControlAdapter : public Engine::Component {
public:
    using Host = Control;

    Control* FindControl() const { return GetComponent<Control>(); }
    Control& GetControl() const { return *Engine::Handle<Control>(FindControl()); }

protected:
    template <class Event, class Forward>
    static void Connect(Event& event, Engine::ScriptHandler& slot, Engine::ScriptHandler handler, Forward forward) {
        slot = std::move(handler);
        event.Add(std::move(forward));
    }

    template <class Event>
    void Disconnect(Event Control::*event, Engine::ScriptHandler& slot) {
        slot = {};
        if (FindControl()) (FindControl()->*event).Clear();
    }
};

/// For the controls whose one event is `onValueChanged`.
template <class Control, class Argument>
class ValueAdapter : public ControlAdapter<Control> {
public:
    void AddOnValueChanged(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver) {
        this->Connect(this->GetControl().onValueChanged, handler_, {function, receiver},
                      Engine::Callback<Argument>(this, &ValueAdapter::Forward));
    }
    void RemoveOnValueChanged() { this->Disconnect(&Control::onValueChanged, handler_); }

protected:
    virtual void Forward(Argument value) { handler_(value); }

    Engine::ScriptHandler handler_;
};

/// Lets a script hear a button's clicks, one listener at a time, with a shortest interval between two.
class ButtonAdapter final : public ControlAdapter<Engine::Button> {
public:
    void AddClickListener(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver) {
        Connect(GetControl().onClick, handler_, {function, receiver},
                Engine::Callback<>(this, &ButtonAdapter::Forward));
    }
    void RemoveClickListener() { Disconnect(&Host::onClick, handler_); }

    ClickGate gate;

private:
    void Forward() {
        if (gate.Pass()) handler_();
    }

    Engine::ScriptHandler handler_;
};

/// Lets a script hear a toggle's `onValueChanged`, with the toggle's object and whether it is on.
class ToggleAdapter final : public ValueAdapter<Engine::Toggle, bool> {
    void Forward(bool isOn) override { handler_(GetSceneObject(), isOn); }
};

/// Lets a script hear an input field's changes of text and the end of its editing, with the text.
class InputFieldAdapter final : public ValueAdapter<Engine::InputField, const std::string&> {
public:
    void AddOnEndEdit(const Engine::ScriptFunction& function, const Engine::ScriptTable& receiver) {
        Connect(GetControl().onEndEdit, endEditHandler_, {function, receiver},
                Engine::Callback<const std::string&>(this, &InputFieldAdapter::ForwardEndEdit));
    }
    void RemoveOnEndEdit() { Disconnect(&Host::onEndEdit, endEditHandler_); }

    /// A limit of 0 or less is ignored.
    void SetCharacterLimit(int limit) {
        if (limit > 0) GetControl().SetCharacterLimit(limit);
    }

private:
    void ForwardEndEdit(const std::string& text) { endEditHandler_(text); }

    Engine::ScriptHandler endEditHandler_;
};

/// Lets a script hear a scroll view's `onValueChanged`, with the view's place from 0 to 1 along each axis.
class ScrollRectAdapter final : public ValueAdapter<Engine::ScrollView, Engine::Vector2> {};
/// Lets a script hear a slider's `onValueChanged`, with its value.
class SliderAdapter final : public ValueAdapter<Engine::Slider, float> {};

}  // namespace Framework
