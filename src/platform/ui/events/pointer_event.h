#pragma once

#include "platform/math/vector.h"
#include "platform/object/handle.h"
#include "platform/object/shared.h"

namespace Engine {

class Camera;
class SceneObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

/// One press of a finger or a mouse button. The same object serves, updated, from its down event to its last one.
/// Positions are pixels from the bottom left of the screen.
class PointerEvent : public Shared {
public:
    /// Null for an overlay canvas.
    Camera* PressCamera() const;
    Camera* EnterCamera() const;

    int pointerId = 0;  ///< A finger's id; negative for the other mouse buttons.
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;  ///< Since the frame before.
    Vector2 pressPosition;
    bool dragging = false;

    /// The front-most graphic's object, and its canvas's camera: under the press, and under the pointer now.
    Handle<SceneObject> pressObject;
    Handle<Camera> pressCamera;
    Handle<SceneObject> enterObject;
    Handle<Camera> enterCamera;
};

// Components implement these to hear pointers. An event rises from the pressed graphic to the nearest object with an
// enabled handler of its kind, and reaches all such handlers of that object; the three drag kinds count as one.
// A press gives down, [begin drag, drag...], up, click, [end drag].

class PointerDownHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Comes wherever the pointer is released, or early when an object further up takes the press over as a drag.
class PointerUpHandler {
public:
    virtual void OnPointerUp(PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Comes when the pointer is released over the object that it pressed, unless another object has dragged it.
class PointerClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// For an object that a press selects, and that then hears the keyboard.
class SelectionHandler {
public:
    /// Return was pressed.
    virtual void OnSubmit() {}
    virtual void OnDeselect() {}

protected:
    ~SelectionHandler() = default;
};

}  // namespace Engine
