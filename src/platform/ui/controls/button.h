#pragma once

#include "platform/ui/controls/control.h"

namespace Engine {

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
