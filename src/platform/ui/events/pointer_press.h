#pragma once

#include "platform/ui/events/pointer_event.h"

namespace Engine {

/// Follows one pointer from its press to its release, and sends its events.
class PointerPress {
public:
    /// Finds what lies under the pointer; nothing is sent until Press.
    PointerPress(int pointerId, PointerButton button, Vector2 position);

    void Press();
    /// A drag begins once the pointer is `dragThreshold` pixels away from its press.
    void Move(Vector2 position, float dragThreshold);
    /// A cancelled press gives up and end drag, but no click.
    void Release(bool cancelled);

    const PointerEvent& Event() const { return *event_; }
    bool IsReleased() const { return released_; }
    /// The object that this press selects; null for none.
    SceneObject* Selects() const;

private:
    void LookUnderPointer();
    void BeginDrag();
    void SendUp();

    std::shared_ptr<PointerEvent> event_ = std::make_shared<PointerEvent>();
    Handle<SceneObject> upTarget_;
    Handle<SceneObject> clickTarget_;
    Handle<SceneObject> dragTarget_;
    bool released_ = false;
};

}  // namespace Engine
