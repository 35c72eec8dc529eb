#pragma once

#include <tuple>

#include "platform/render/property_block.h"

namespace Engine {
class Component;
class Material;
class ParticleSystem;
class Shader;
}  // namespace Engine

namespace Velk {

/// The own material of the renderer on the component's object; null without either.
Engine::Material* OwnMaterialBeside(const Engine::Component& component);

/// Colours as four numbers, so that scripts need not make a value.
struct MaterialUtil {
    static void SetColor(Engine::Material& material, Engine::PropertyId property, float r, float g, float b, float a);
    static std::tuple<float, float, float, float> GetColor(Engine::Material& material);
};

/// Changes to a particle system's look, for effects.
struct ParticleSystemEffect {
    /// Gives the colour over lifetime one alpha throughout. A system without that gradient is left alone.
    static void SetColorLifeTimeAlpha(Engine::ParticleSystem& system, float alpha);
};

}  // namespace Velk

namespace Framework {

struct FogSetter {
    /// A mode up to 0 is no fog. Linear fog (1) takes the start and the end, the others the density. A colour that
    /// is not an HTML colour leaves the present one.
    static void SetFog(int mode, std::string_view color, float first, float second);
};

/// Shaders by name; what it holds is never swept.
struct ShaderCache {
    static void AddShader(Engine::Handle<Engine::Shader> shader);
    /// Falls back on `Engine.Shader.Find`.
    static Engine::Shader* Find(const std::string& name);
};

}  // namespace Framework
