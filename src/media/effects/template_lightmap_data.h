#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Engine {
class Material;
class PostProcessProfile;
class Texture;
}  // namespace Engine

namespace Velk {

/// The baked lighting of a template, kept on its root to be put back on its instances.
class TemplateLightmapData final : public Engine::Component {
public:
    struct RendererInfo {
        std::string rendererPath;  ///< From below the root; for the root itself, its name.
        int lightmapIndex = 0;
        Engine::Vector4 lightmapOffsetScale;  ///< Scale x and y, offset x and y.
    };

    /// Does nothing when either is missing, and passes over the paths that lead to no renderer.
    static void ApplyLightMapInfo(Engine::Handle<TemplateLightmapData> data, Engine::Handle<Engine::SceneObject> root);

    /// Records the renderers on and below its object, and the scene's first lightmap.
    void PickLightmap();

    std::string dataName = "test";
    std::vector<RendererInfo> rendererList;
    Engine::Handle<Engine::Texture> lightmap;
    Engine::Handle<Engine::Material> skyMaterial;
    Engine::Handle<Engine::PostProcessProfile> postProcessProfile;
};

}  // namespace Velk
