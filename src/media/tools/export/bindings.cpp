/*
 * Makes the clip-event exporter known to the binding registry under its outside name. Its one
 * string field goes by two names there, `type` with the scripts flag and `modelType` with the
 * content flag, so both reach the same value.
 */
#include "media/tools/export/bindings.h"

#include "media/tools/export/anim_event_manager.h"
#include "platform/animation/animator.h"
#include "platform/binding/registry.h"

namespace Velk {

using namespace Engine;

void BindAnimEventExport(Registry& registry) {
    registry.Class<AnimEventManager, Component>("Velk.AnimEventManager")
        .Static("SaveCsvToStringList", &AnimEventManager::SaveCsvToStringList)
        .Static("Format", &AnimEventManager::Format)
        .Method("LoadFromExcel", &AnimEventManager::LoadFromExcel)
        .Field("animator", &AnimEventManager::animator, kScriptsAndContent)
        .Field("type", &AnimEventManager::type, kScripts)
        .Field("modelType", &AnimEventManager::type, kContent);
}

}  // namespace Velk
