/*
 * Queues finger events as they arrive and folds them, once a frame, into a list with one touch per
 * finger. Push only fills the queue; BeginFrame drops lifted touches, sets the rest to stationary
 * and then applies the queue in order.
 */
#include "platform/input/touch_screen.h"

#include <algorithm>

namespace Engine {

void TouchScreen::Push(int fingerId, TouchPhase phase, Vector2 position) {
    if (IsFinite(position)) pending_.push_back({.fingerId = fingerId, .position = position, .phase = phase});
}

void TouchScreen::BeginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }

    size_t waiting = 0;
    for (const Touch& event : pending_) {
        // Waiting events are packed to the front in arrival order, so a finger's lift cannot
        // overtake its press.
        if (!Apply(event)) pending_[waiting++] = event;
    }
    pending_.resize(waiting);
}

bool TouchScreen::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches_, event.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began) touches_.push_back(event);
        return true;
    }
    // A press and a lift are each shown for a whole frame, so that the quickest tap is still seen.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    if (event.IsLifted()) touch->phase = event.phase;
    // Moves within a frame add up: 10 to 12 to 15 gives 5.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
}

}  // namespace Engine
