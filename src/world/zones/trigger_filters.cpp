/*
 * Tests a collider against a filter's rule through the collider's scene object.
 */
#include "world/zones/trigger_filters.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace Velk {

bool TagsRule::Accepts(const Engine::SceneObject& object) const {
    // An empty list accepts no object.
    return std::ranges::find(tags, object.Tag()) != tags.end();
}

bool TriggerFilterBase::CanTrigger(const Engine::Collider& collider) const {
    return SharedRule()->Accepts(collider.GetSceneObject());
}

}  // namespace Velk
