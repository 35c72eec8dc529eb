#pragma once

#include <optional>
#include <vector>

#include "platform/ui/rects/ui_component.h"

namespace Engine {

class Camera;
class Graphic;

/// A graphic that a screen point hits: its object, the graphic, and the camera of its canvas.
struct RaycastResult {
    Handle<SceneObject> sceneObject;
    Handle<Graphic> graphic;
    Handle<Camera> camera;  ///< Empty for an overlay canvas.
};

/// Lets pointers hit the graphics of the canvas on its object. A nested canvas needs a raycaster of its own.
class GraphicRaycaster : public UiComponent {
public:
    /// The graphics that accept a screen point, front-most first. A graphic is hit in all of its rectangle, whatever
    /// it draws there.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;

    /// The front-most hit of all enabled raycasters.
    static std::optional<RaycastResult> FrontMostHit(Vector2 screenPoint);
};

}  // namespace Engine
