/*
 * Chooses the lights, fog and lightmap that a draw sees and writes them into its uniforms. Lights
 * stay in the RenderLists while enabled, and Illuminate ranks that list afresh for the renderer it
 * is given. One shared Lighting holds the values in force; SceneLighting overwrites it on enabling
 * and resets it on disabling.
 */
#include "platform/render/lighting.h"

#include <algorithm>
#include <array>

#include "platform/render/engine_uniforms.h"
#include "platform/render/render_lists.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

constexpr int kLightsPerObject = 4;

struct LightingSource {
    Handle<SceneLighting> component;
};

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// At the point of the box that is nearest to the light.
float Strength(const Light& light, const Bounds& box) {
    if (light.kind == LightType::Directional) return light.intensity;
    // Written as a negation so that a NaN range is turned away along with zero, before the
    // division by range.
    if (!(light.range > 0)) return 0;
    Vector3 gap = light.GetTransform().Position() - box.center;
    // An axis on which the light lies within the box adds no distance. A light 5 from the centre
    // along x, with an extent of 2, has a gap of 3; at range 10 and intensity 1 its strength is
    // 0.7.
    for (int axis = 0; axis < 3; ++axis) gap[axis] = std::fmax(std::abs(gap[axis]) - box.Extents()[axis], 0.0f);
    return light.intensity * std::fmax(1 - Length(gap) / light.range, 0.0f);
}

std::array<const Light*, kLightsPerObject> StrongestLights(const Renderer& renderer) {
    std::array<const Light*, kLightsPerObject> chosen{};
    std::array<float, kLightsPerObject> strengths{};
    const Bounds box = renderer.WorldBounds();
    for (const Light* light : Local<RenderLists>().lights) {
        if (!light->cullingMask.Contains(renderer.GetSceneObject().Layer())) continue;
        const auto weakest = std::ranges::min_element(strengths);
        // Free slots count as strength 0, so they fill first and a light that adds nothing is
        // never chosen. With 0.9, 0.2, 0.5 and 0.7 held, a light of 0.4 replaces the 0.2. The
        // slots end up in no particular order.
        if (const float strength = Strength(*light, box); strength > *weakest) {
            *weakest = strength;
            chosen[weakest - strengths.begin()] = light;
        }
    }
    return chosen;
}

}  // namespace

void Light::OnEnable() {
    Local<RenderLists>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Local<RenderLists>().lights, this);
}

Lighting& Lighting::Get() {
    return Local<Lighting>();
}

void Lighting::DescribeTo(EngineUniforms& uniforms) const {
    uniforms.ambientLight = Rgb(ambientLight);
    uniforms.fogColor = Rgb(fogColor);
    // Zero means no fog, which works because the FogMode values start at 1.
    uniforms.fog = {fog ? static_cast<float>(fogMode) : 0, fogStart, fogEnd, fogDensity};
}

void Lighting::Illuminate(const Renderer& renderer, const Texture& target, EngineUniforms& uniforms) const {
    const int index = renderer.lightmapIndex;
    Texture* lightmap = index >= 0 && index < std::ssize(lightmaps) ? lightmaps[index].Get() : nullptr;
    if (lightmap == &target) lightmap = nullptr;
    uniforms.lightmap = lightmap ? &lightmap->OnGpu() : nullptr;
    uniforms.hasLightmap = lightmap != nullptr;
    uniforms.lightmapTiling = renderer.lightmapScaleOffset;

    // Fewer than four lights leave some columns unwritten, so both matrices are reset lest they
    // keep another renderer's lights.
    uniforms.lightPlaces = uniforms.lightColors = Matrix4x4{{}};
    for (int column = 0; const Light* light : StrongestLights(renderer)) {
        if (!light) continue;
        const Transform& pose = light->GetTransform();
        const bool isPoint = light->kind == LightType::Point;
        // The w tells the shader's two cases apart: a chosen point light has a range above 0,
        // while a directional light stores the direction towards it with w 0.
        uniforms.lightPlaces.SetColumn(column,
                                       isPoint ? WithW(pose.Position(), light->range) : WithW(-pose.Forward(), 0));
        uniforms.lightColors.SetColumn(column++, WithW(Rgb(light->color) * light->intensity, 0));
    }
}

void SceneLighting::OnEnable() {
    // Copies just the Lighting part, so later edits to the component do not reach the values in
    // force by themselves.
    Get() = *this;
    Local<LightingSource>().component = this;
}

void SceneLighting::OnDisable() {
    // A component that another has since replaced leaves the newer values alone.
    if (Local<LightingSource>().component == this) Get() = {};
}

}  // namespace Engine
