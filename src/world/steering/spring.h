#pragma once

#include "platform/runtime/time.h"
#include "platform/scene/transform.h"

namespace Velk {

/// Eases its object to a point, and then removes itself.
class Spring final : public Engine::Component {
public:
    void Update() override {
        constexpr float kSnapDistance = 0.01f;
        const auto position = Lerp(GetTransform().Position(), targetPosition, Engine::Time::DeltaTime() * slip);
        const bool arrived = Distance(position, targetPosition) < kSnapDistance;
        GetTransform().SetPosition(arrived ? targetPosition : position);
        if (arrived) Engine::Destroy(this);
    }

    Engine::Vector3 targetPosition;
    float slip = 10;  ///< The share of the rest covered in a second.
};

}  // namespace Velk
