#pragma once

#include "platform/math/vector.h"

namespace Engine {

/// Where a finger is in its touch: down in this frame, moving, still, lifted, or taken away by the system.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

/// One finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  ///< Since the previous frame.
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace Engine
