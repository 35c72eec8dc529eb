#pragma once

#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace Engine {

/// What the planner needs to know of a drawn element.
struct BatchCandidate {
    int kind = 0;  ///< Elements of one kind can share a draw call.
    Vector2 min;
    Vector2 max;
    bool isBarrier = false;  ///< Nothing may be drawn out of turn across it, whatever it covers.
};

/// Groups elements, given from back to front, into few draw calls: an element joins an earlier one of its kind when it
/// overlaps nothing that is drawn in between. Gives the indices of each call's elements, in drawing order.
std::vector<std::vector<std::size_t>> PlanBatches(std::span<const BatchCandidate> elements);

}  // namespace Engine
