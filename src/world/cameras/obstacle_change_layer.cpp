/*
 * Casts a ray each frame from behind the object towards a point above `targetPos`, and compares
 * the objects it hits with those of the last cast. Just the differences change layer, so an object
 * that stays in the way is left alone. `rayCastLayer` has to contain `targetLayer` as well:
 * otherwise the next cast would miss an object just moved there and send it to `obstacleLayer`.
 */
#include "world/cameras/obstacle_change_layer.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace Velk {

using namespace Engine;

namespace {

void MoveToLayer(const SceneObject& root, std::string_view layerName) {
    const int layer = Layers::Get().NameToLayer(layerName);
    if (layer < 0) return;
    root.Walk(false, [layer](SceneObject& object) {
        object.SetLayer(layer);
        return true;
    });
}

}  // namespace

void ObstacleChangeLayer::Start() {
    rayStart_ = SceneObject::New("PosHolderForObsRayCastHit", &GetTransform()).GetTransform();
    rayStart_->SetLocalPosition({0, 0, -distance});
}

void ObstacleChangeLayer::UpdateRayCastHit() {
    const Objects former = std::exchange(obstacles_, FindObstacles());
    for (const Handle<SceneObject>& object : former) {
        if (object && std::ranges::count(obstacles_, object) == 0) MoveToLayer(*object, obstacleLayer);
    }
    for (const Handle<SceneObject>& object : obstacles_) {
        if (std::ranges::count(former, object) == 0) MoveToLayer(*object, targetLayer);
    }
}

ObstacleChangeLayer::Objects ObstacleChangeLayer::FindObstacles() const {
    const Vector3 aim = targetPos + Vector3::up * height;
    const Ray ray{rayStart_->Position(), Normalized(aim - GetTransform().Position())};
    Objects found;
    for (const RayHit& hit : Physics::RaycastAll(ray, Distance(ray.origin, aim), {rayCastLayer})) {
        // An object with several colliders may be listed more than once; the lookups test for
        // presence alone.
        found.emplace_back(hit.collider->GetSceneObject());
    }
    return found;
}

}  // namespace Velk
