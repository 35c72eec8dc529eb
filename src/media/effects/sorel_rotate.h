#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Velk {

/// Turns a transform by this frame's share of `degreesPerSecond`, about its own axes or the world's.
void Spin(Engine::Transform& transform, Engine::Vector3 degreesPerSecond, bool aboutOwnAxes);

/// Spins its object, from `initRotate` at each enable.
class SorelRotate final : public Engine::Component {
public:
    void OnEnable() override;
    void Update() override { Spin(GetTransform(), rotateSpeed, isLocal); }

    bool isLocal = true;
    Engine::Vector3 initRotate;
    Engine::Vector3 rotateSpeed;
};

}  // namespace Velk
