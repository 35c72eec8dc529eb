/*
 * Carries lightmap placement from a template to its instances. PickLightmap stores each renderer's
 * index and scale-offset under a path relative to the root, and ApplyLightMapInfo finds the same
 * paths below another root. Only those two values are written back to the renderers.
 */
#include "media/effects/template_lightmap_data.h"

#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/path_index.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

/// A child that bears the root's name goes before the root.
Renderer* FindRenderer(const PathIndex& paths, SceneObject& root, const std::string& path) {
    if (const Transform* below = paths.Find(path)) return below->GetComponent<Renderer>();
    // A recorded "Lamp" also matches a root named "Lamp(Clone)".
    return root.Name() == path || root.Name() == path + "(Clone)" ? root.GetComponent<Renderer>() : nullptr;
}

}  // namespace

void TemplateLightmapData::ApplyLightMapInfo(Handle<TemplateLightmapData> data, Handle<SceneObject> root) {
    if (!data || !root) return;
    const PathIndex paths(root->GetTransform());
    for (const RendererInfo& info : data->rendererList) {
        Renderer* renderer = FindRenderer(paths, *root, info.rendererPath);
        if (!renderer) continue;
        renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        renderer->lightmapIndex = info.lightmapIndex;
    }
}

void TemplateLightmapData::PickLightmap() {
    rendererList.clear();
    // The extra one skips the separator: below "Room/Lamp", 9 characters long, "Room/Lamp/Bulb" is
    // cut at 10 and gives "Bulb".
    const size_t prefix = GetTransform().Path().size() + 1;
    GetSceneObject().Walk(true, [&](SceneObject& object) {
        if (const auto* renderer = object.GetComponent<Renderer>()) {
            // The root's own path is shorter than the prefix, and substr would throw, so its name
            // stands in.
            rendererList.push_back({&object == &GetSceneObject() ? Name() : object.GetTransform().Path().substr(prefix),
                                    renderer->lightmapIndex, renderer->lightmapScaleOffset});
        }
        return true;
    });
    const auto& lightmaps = Lighting::Get().lightmaps;
    lightmap = lightmaps.empty() ? nullptr : lightmaps.front();
}

}  // namespace Velk
