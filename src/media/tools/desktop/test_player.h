#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Engine {
class NavAgent;
}

namespace Velk {

/// A stand-in hero for test scenes: the NavAgent of its object walks to where the mouse clicks, and the main camera
/// trails it.
class TestPlayer : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    float distance = 0;  ///< Of the camera.
    float angle = 45;    ///< By which the camera looks down, in degrees.

private:
    Engine::Vector3 PlaceFor(const Engine::Transform& camera) const;

    Engine::Handle<Engine::NavAgent> agent_;
};

}  // namespace Velk
