#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Engine {

class Renderer;
class Texture;
struct EngineUniforms;

/// A light along one direction, like the sun, or all round from a point.
enum class LightType { Directional = 0, Point = 1 };
/// How fog thickens with distance: linearly between its start and end, or exponentially with its density.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// Shines along its transform's forward direction, or all round from its position. An object takes the four lights
/// that are strongest where it is.
class Light : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    LightType kind = LightType::Directional;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;  ///< Where a point light has faded to nothing.
    LayerMask cullingMask = LayerMask::All();
};

/// The light and the fog of the whole scene.
struct Lighting {
    /// The values in force.
    static Lighting& Get();

    /// Fills in the ambient light and the fog.
    void DescribeTo(EngineUniforms& uniforms) const;
    /// Fills in the lights and the lightmap of one renderer as it is drawn into `target`. A lightmap that is the target
    /// counts as none, as a texture cannot be read where it is being drawn.
    void Illuminate(const Renderer& renderer, const Texture& target, EngineUniforms& uniforms) const;

    Color ambientLight{0.3f, 0.3f, 0.3f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;  ///< This and `fogEnd` are for linear fog, the density for the other modes.
    float fogEnd = 300;
    float fogDensity = 0.01f;
    std::vector<Handle<Texture>> lightmaps;
};

/// Lets a scene bring its lighting: the values come into force when it is enabled, and go with it.
class SceneLighting : public Component, public Lighting {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
