#pragma once

#include "platform/ui/controls/control.h"

namespace Engine {

/// A control that raises `onClick` when it is clicked, or when Return is pressed while it is selected.
class Button : public Control, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override {
        if (Accepts(event)) onClick();
    }
    void OnSubmit() override {
        if (AcceptsInput()) onClick();
    }

    CallbackList<> onClick;
};

}  // namespace Engine
