#pragma once

#include <vector>

#include "platform/input/touch.h"

namespace Engine {

/// Turns finger events, which come at any rate, into one touch for each finger and frame.
class TouchScreen {
public:
    void Push(int fingerId, TouchPhase phase, Vector2 position);
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return touches_; }

private:
    /// False when the event has to wait for a later frame.
    bool Apply(const Touch& event);

    std::vector<Touch> touches_, pending_;
};

}  // namespace Engine
