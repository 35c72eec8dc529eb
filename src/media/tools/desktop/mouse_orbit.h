#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Framework {

/// A mouse viewer for test scenes: the left button pans, the wheel zooms and the right button turns. On a camera it
/// moves the view; on anything else it moves, scales and turns that object.
class MouseOrbit_ForEditor : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    float ZoomSpeed = 10;
    float MovingSpeed = 0.5f;
    float RotateSpeed = 1;
    float distance = 5;  ///< From a camera to the point that it orbits.

private:
    void Pan(Engine::Vector2 motion);
    void Zoom(float wheel);
    void Turn(Engine::Vector2 angles);

    bool isCamera_ = false;
};

}  // namespace Framework
