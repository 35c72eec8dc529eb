#pragma once

#include <map>

#include "platform/scene/component.h"
#include "platform/ui/events/pointer_press.h"

namespace Engine {

/// Turns touches, mouse buttons and Return into pointer events for the UI. Without an enabled one in the scene,
/// the UI hears no input.
class EventSystem : public Component {
public:
    static constexpr int kMousePointer = -1;

    /// The one that was enabled first; null when there is none.
    static EventSystem* Current();
    /// The frame loop's step, ahead of the updates. Each handler is guarded.
    static void DispatchInput();

    /// Whether a raycast target lies under a finger, which counts up to and including the frame in which it lifts.
    bool IsPointerOverUi(int pointerId = kMousePointer) const;
    /// Whether a pointer came down, in this frame, on a graphic on or below `element`.
    bool PressBeganOn(const Transform& element) const;

    SceneObject* Selected() const;
    /// The object selected before hears OnDeselect. Null selects nothing.
    void Select(SceneObject* object);

    void OnEnable() override;
    void OnDisable() override;

    float dragThreshold = 10;  ///< In pixels.

private:
    void Dispatch();
    void CancelPresses();
    void Track(int pointerId, PointerButton button, Vector2 position, bool began, bool ended, bool cancelled);

    std::map<int, std::shared_ptr<PointerPress>> presses_;
    std::vector<Handle<SceneObject>> pressedThisFrame_;
    Handle<SceneObject> selected_;
};

}  // namespace Engine
