/*
 * Enters two view effects in the registry under fixed names. Reflection offers methods, a message
 * and fields, while TransparentControl offers fields alone, since it works from its Start and
 * Update. Each quoted name stands apart from the C++ member beside it, so renaming a member leaves
 * the bound name as it was.
 */
#include "media/effects/view_effect_bindings.h"

#include "media/effects/reflection.h"
#include "media/effects/transparent_control.h"
#include "platform/binding/registry.h"
#include "platform/scene/transform.h"

namespace Velk {

using namespace Engine;

void BindViewEffects(Registry& registry) {
    // The message "ManualTest" and the method "Init" run the same function, so a change to Init
    // shows in both.
    registry.Class<Reflection, Component>("Velk.Reflection")
        .Method("Init", &Reflection::Init)
        .Method("CheckBaseSetting", &Reflection::CheckBaseSetting)
        .Message("ManualTest", &Reflection::Init)
        .Field("mainCamera", &Reflection::mainCamera, kScriptsAndContent)
        .Field("panel", &Reflection::panel, kScriptsAndContent)
        .LiveField("cullingMask", &Reflection::cullingMask, kScriptsAndContent);

    // Class and fields are marked kContent here, where the fields of Reflection are marked
    // kScriptsAndContent.
    registry.Class<TransparentControl, Component>("TransparentControl", kContent)
        .Field("targetObject", &TransparentControl::targetObject, kContent)
        .Field("height", &TransparentControl::height, kContent)
        .Field("diffuse", &TransparentControl::diffuse, kContent)
        .Field("colorA", &TransparentControl::colorA, kContent)
        .Field("colorB", &TransparentControl::colorB, kContent)
        .Field("dissolveThreshold", &TransparentControl::dissolveThreshold, kContent)
        .Field("colorFactorA", &TransparentControl::colorFactorA, kContent)
        .Field("colorFactorB", &TransparentControl::colorFactorB, kContent)
        .Field("dissolveDistance", &TransparentControl::dissolveDistance, kContent)
        .Field("dissolveDistanceFactor", &TransparentControl::dissolveDistanceFactor, kContent);
}

}  // namespace Velk
