#pragma once

#include "platform/math/vector.h"

union SDL_Event;

namespace Engine {

/// Hands one event of a window of that size to Input or to Application.
void DeliverEvent(const SDL_Event& event, Vector2 windowSize);

}  // namespace Engine
