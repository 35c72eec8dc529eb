/*
 * Reports a contact only when all the filter rules of the zone's object accept it. Start collects
 * the rules once and prepares the collider and body. A filter added later is therefore not
 * consulted, while changed settings of a collected one count at once, as the rule is shared.
 */
#include "world/zones/zone_trigger.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "world/zones/trigger_filters.h"

namespace Velk {

using namespace Engine;

void ZoneTrigger::Start() {
    SceneObject& zone = GetSceneObject();
    for (const TriggerFilterBase* filter : zone.GetComponents<TriggerFilterBase>()) {
        rules_.push_back(filter->SharedRule());
    }

    Collider* collider = zone.GetComponent<Collider>();
    if (!collider) throw Error("the trigger zone \"{}\" has no collider", Name());
    collider->SetTrigger(true);
    RigidBody& body = zone.GetOrAddComponent<RigidBody>();
    body.SetKinematic(false);
    body.useGravity = false;
}

void ZoneTrigger::OnTriggerEnter(Collider& other) {
    if (CanTrigger(other)) enterEvent(other);
}

void ZoneTrigger::OnTriggerExit(Collider& other) {
    if (CanTrigger(other)) exitEvent(other);
}

bool ZoneTrigger::CanTrigger(const Collider& other) const {
    // Without rules this is true, so an unfiltered zone reports every contact.
    return std::ranges::all_of(rules_, [&](const auto& rule) { return rule->Accepts(other.GetSceneObject()); });
}

}  // namespace Velk
