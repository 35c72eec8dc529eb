/*
 * Sets colours, gradients and fog, and looks up shaders by name. The helpers keep no state except
 * ShaderCache, whose two methods share one map: a shader has to be added before Find can return
 * the held one.
 */
#include "media/effects/material_helpers.h"

#include <map>

#include "platform/particles/particle_system.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

using namespace Engine;

namespace Velk {

Material* OwnMaterialBeside(const Component& component) {
    auto* renderer = component.GetComponent<Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

void MaterialUtil::SetColor(Material& material, PropertyId property, float r, float g, float b, float a) {
    material.SetColor(property, {r, g, b, a});
}

std::tuple<float, float, float, float> MaterialUtil::GetColor(Material& material) {
    // Reads the main colour, so a colour that SetColor wrote to some other property does not show
    // here.
    const auto [r, g, b, a] = material.MainColor();
    return {r, g, b, a};
}

void ParticleSystemEffect::SetColorLifeTimeAlpha(ParticleSystem& system, float alpha) {
    // Red, green and blue stay as they are; without keys the loop does nothing.
    for (ColorKey& key : system.colorOverLifetime.keys) key.color.a = alpha;
}

}  // namespace Velk

namespace Framework {

namespace {

struct CachedShaders {
    std::map<std::string, Handle<Shader>> allShaders;
};

}  // namespace

void FogSetter::SetFog(int mode, std::string_view color, float first, float second) {
    Lighting& lighting = Lighting::Get();
    lighting.fog = mode > 0;
    // Switching fog off leaves the mode, distances, density and colour at their last values.
    if (!lighting.fog) return;
    lighting.fogMode = FogMode{mode};
    // Mode 1 with 10 and 50 starts the fog at 10 and ends it at 50; in another mode 10 is the
    // density and 50 is ignored.
    if (lighting.fogMode == FogMode::Linear) {
        lighting.fogStart = first;
        lighting.fogEnd = second;
    } else {
        lighting.fogDensity = first;
    }
    lighting.fogColor = Color::ParseHtml(color).value_or(lighting.fogColor);
}

void ShaderCache::AddShader(Handle<Shader> shader) {
    // A second shader of the same name replaces the first.
    if (shader) Local<CachedShaders>().allShaders[shader->Name()] = shader;
}

Shader* ShaderCache::Find(const std::string& name) {
    const auto& shaders = Local<CachedShaders>().allShaders;
    const auto found = shaders.find(name);
    // An entry whose handle has become empty counts as not found.
    return found != shaders.end() && found->second ? found->second.Get() : Shader::Find(name);
}

}  // namespace Framework
