#pragma once

#include <string>
#include <vector>

#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace Velk {

/// For a camera's object: keeps whatever hides `targetPos` on another layer, with its active descendants.
class ObstacleChangeLayer final : public Engine::Component {
public:
    /// Raises before the component's first frame.
    void UpdateRayCastHit();

    void Start() override;
    void Update() override { UpdateRayCastHit(); }

    Engine::Vector3 targetPos;
    float height = 0;     ///< Of the point aimed at, above `targetPos`.
    float distance = 10;  ///< How far behind this object the ray starts; read in the first frame.
    Engine::LayerMask rayCastLayer;
    std::string targetLayer;    ///< For objects in the way.
    std::string obstacleLayer;  ///< For those that no longer are.

private:
    using Objects = std::vector<Engine::Handle<Engine::SceneObject>>;

    Objects FindObstacles() const;

    Engine::Handle<Engine::Transform> rayStart_;
    Objects obstacles_;
};

}  // namespace Velk
