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
    registry.Class<ZoneTrigger, Component>("Velk.ZoneTrigger")
        .Method("AddTriggerEnterListener", &ZoneTrigger::AddTriggerEnterListener)
        .Method("AddTriggerExitListener", &ZoneTrigger::AddTriggerExitListener)
        .Method("RemoveTriggerEnterListener", &ZoneTrigger::RemoveTriggerEnterListener)
        .Method("RemoveTriggerExitListener", &ZoneTrigger::RemoveTriggerExitListener)
        .Event("enterEvent", &ZoneTrigger::enterEvent, kScriptsAndContent)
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
