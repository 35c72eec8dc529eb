/*
 * Plays a curve into one material property. The base class keeps the clock and writes the value,
 * while subclasses choose the material through TakeMaterial and decide what is left behind on
 * disable. OnEnable can run before Start, when there is no material yet and Show does nothing, so
 * Start shows the first value itself.
 */
#include "media/effects/shader_curves.h"

#include "platform/binding/registry.h"
#include "platform/render/renderer.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/graphic.h"

namespace Velk {

using namespace Engine;

void ShaderCurveDriver::Start() {
    for (const auto& [name, number] : Registry::Get().Require(typeid(ShaderProperties)).enumerators) {
        if (shaderFloatProperty != ShaderProperties::Custom && shaderFloatProperty == ShaderProperties{number})
            shaderProperty = name;
    }
    material_ = TakeMaterial();
    if (!material_) return;
    if (material_->HasProperty(shaderProperty)) property_ = shaderProperty;
    // Has to be read before Show(0) overwrites the property.
    startValue_ = material_->GetVector(property_);
    Show(0);
}

void ShaderCurveDriver::OnEnable() {
    startTime_ = Time::PreciseGameTime();
    canUpdate_ = true;
    Show(0);
}

void ShaderCurveDriver::Update() {
    const auto elapsed = static_cast<float>(Time::PreciseGameTime() - startTime_);
    // Shown before the end is tested, so the end of the curve is reached. With a length of 2, 0.5
    // seconds give progress 0.25, and 2.1 give 1.05 before a loop restarts from zero.
    if (canUpdate_) Show(elapsed / graphTimeMultiplier);
    if (elapsed < graphTimeMultiplier) return;
    if (isLoop) {
        startTime_ = Time::PreciseGameTime();
    } else {
        canUpdate_ = false;
    }
}

void ShaderCurveDriver::Show(float progress) {
    if (material_) material_->SetFloat(property_, floatCurve.Evaluate(progress) * graphIntensityMultiplier);
}

void ShaderCurveDriver::RestoreStartValue() {
    if (material_) material_->SetVector(property_, startValue_);
}

Material* ShaderFloatCurve::TakeMaterial() {
    auto* renderer = GetComponent<Renderer>();
    if (!renderer) return nullptr;
    // Remembered, so that a later change of the flag cannot make OnDestroy destroy a shared
    // material.
    animatesShared_ = useSharedMaterial;
    return animatesShared_ ? renderer->SharedMaterial() : renderer->OwnMaterial();
}

void ShaderFloatCurve::OnDisable() {
    if (animatesShared_) RestoreStartValue();
}

void ShaderFloatCurve::OnDestroy() {
    if (!animatesShared_) DestroyImmediate(AnimatedMaterial());
}

Material* ShaderCurve4Image::TakeMaterial() {
    const auto* image = GetComponent<Graphic>();
    return image ? image->GetMaterial() : nullptr;
}

}  // namespace Velk
