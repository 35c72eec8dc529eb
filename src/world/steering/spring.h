#pragma once

#include "platform/runtime/time.h"
#include "platform/scene/transform.h"

namespace Velk {

/// Eases its object to a point, and then removes itself.
class Spring final : public Engine::Component {
public:
    void Update() override {
        constexpr float kSnapDistance = 0.01f;
        // A point that is not finite is never reached: the object waits for another. A step that is not finite,
        // from a slip or a place that is not, would stay so for good, so the object is put on the point at once.
        if (!IsFinite(targetPosition)) return;
        const auto position = Lerp(GetTransform().Position(), targetPosition, Engine::Time::DeltaTime() * slip);
        const bool arrived = !IsFinite(position) || Distance(position, targetPosition) < kSnapDistance;
        GetTransform().SetPosition(arrived ? targetPosition : position);
        if (arrived) Engine::Destroy(this);
    }

    Engine::Vector3 targetPosition;
    float slip = 10;  ///< The share of the rest covered in a second.
};

}  // namespace Velk
