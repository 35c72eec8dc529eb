#include "world/zones/bindings.h"

#include "platform/binding/registry.h"
#include "world/zones/trigger_filters.h"
#include "world/zones/zone_trigger.h"

namespace Velk {

using namespace Engine;

namespace {

/// Declares a kind of filter with its one setting.
template <class Filter, class Rule, class Setting>
void BindFilter(Registry& registry, std::string_view name, std::string_view settingName, Setting Rule::*setting,
                Access access) {
    registry.Class<Filter, TriggerFilterBase>(name, access)
        .Property(
            settingName, [setting](Filter& filter) { return filter.Settings().*setting; },
            [setting](Filter& filter, Setting value) { filter.Settings().*setting = std::move(value); }, access);
}

}  // namespace

void BindZones(Registry& registry) {
    registry
        .Class<ZoneTrigger, Component>("Velk.ZoneTrigger")
        /// Adds `listener(other: Engine.Collider)` to `enterEvent`.
        .Method("AddTriggerEnterListener", &ZoneTrigger::AddTriggerEnterListener)
        /// Adds `listener(other: Engine.Collider)` to `exitEvent`.
        .Method("AddTriggerExitListener", &ZoneTrigger::AddTriggerExitListener)
        /// Removes `listener(other: Engine.Collider)` from `enterEvent`.
        .Method("RemoveTriggerEnterListener", &ZoneTrigger::RemoveTriggerEnterListener)
        /// Removes `listener(other: Engine.Collider)` from `exitEvent`.
        .Method("RemoveTriggerExitListener", &ZoneTrigger::RemoveTriggerExitListener)
        /// `enterEvent(other: Engine.Collider)`, when a collider enters the zone.
        .Event("enterEvent", &ZoneTrigger::enterEvent, kScriptsAndContent)
        /// `exitEvent(other: Engine.Collider)`, when it leaves.
        .Event("exitEvent", &ZoneTrigger::exitEvent, kScriptsAndContent);

    registry.Class<TriggerFilterBase, Component>("Velk.TriggerFilterBase")
        .Method("CanTrigger", &TriggerFilterBase::CanTrigger);
    BindFilter<LayersTriggerFilter>(registry, "Velk.LayersTriggerFilter", "layerMask", &LayersRule::layerMask,
                                    kContent);
    BindFilter<ObjectTriggerFilter>(registry, "Velk.ObjectTriggerFilter", "target", &ObjectRule::target, kContent);
    BindFilter<TagTriggerFilter>(registry, "Velk.TagTriggerFilter", "TagFilter", &TagRule::tag, kScriptsAndContent);
    BindFilter<TagsTriggerFilter>(registry, "Velk.TagsTriggerFilter", "TagFilters", &TagsRule::tags,
                                  kScriptsAndContent);
}

}  // namespace Velk
