#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Engine {

/// An outline for hit tests of a graphic's own. It takes no part in physics.
class PolygonCollider2D : public Component {
public:
    std::vector<Vector2> points;  ///< In the object's local coordinates.
};

}  // namespace Engine
