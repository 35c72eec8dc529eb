#pragma once

#include <optional>

#include "platform/ui/rects/rect_transform.h"

namespace Engine {

class Camera;

/// Between screen points (pixels from the bottom left) and UI rectangles. A null camera stands for an overlay canvas,
/// whose world is the screen: the view ray then runs from (x, y, -100) along +z.
namespace ScreenSpace {

/// Where the view ray meets the plane of `rect`; nothing when it runs parallel to it or points away.
std::optional<Vector3> ToWorldPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
/// The same point in the rectangle's local coordinates.
std::optional<Vector2> ToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
bool Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
Vector2 FromWorldPoint(Vector3 worldPoint, const Camera* camera);

}  // namespace ScreenSpace

}  // namespace Engine
