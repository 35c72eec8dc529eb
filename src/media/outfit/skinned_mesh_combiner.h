#pragma once

#include <optional>

#include "platform/binding/callback.h"
#include "platform/scene/component.h"

namespace Engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Velk {

class SkinnedMeshCombinerHolder;

/// Cuts the draw calls of characters: see docs/outfits.md.
class SkinnedMeshCombiner {
public:
    using Holders = std::vector<std::shared_ptr<SkinnedMeshCombinerHolder>>;
    using MaterialCallback = Engine::Callback<Engine::SceneObject&, Engine::SkinnedMeshRenderer&, Engine::Material&>;

    /// Shows the parts on the skeleton's child "body" as one mesh with one material, shared by all who wear the same
    /// configuration. The atlas grows from `combineSize`. Raises, leaving the character as it was, for a size that no
    /// texture can have and for an unreadable part. A callback's error is passed on once the character is dressed.
    static void CombineObject(Engine::SceneObject& skeleton, const std::optional<Holders>& combineHolderList,
                              const std::vector<Engine::Value>& combineConfiguration, int combineSize,
                              const MaterialCallback& removeMaterialCallback,
                              const MaterialCallback& addMaterialCallback);

    /// Merges the active skinned renderers that share a material name, if their shader is a matched one and their
    /// object is not named in `exclusions`. One unreadable mesh leaves everything as it is.
    static void CombineMeshes(Engine::SceneObject& skeleton,
                              const std::optional<std::vector<std::string>>& exclusions = {});
    /// Adds to the shaders that CombineMeshes takes.
    static void SetMatchedShaderName(const std::vector<Engine::Value>& list);

    static void ReduceConfigurationReference(int configurationId);
    static void SetAllowUsageOfLocalCache(bool allow);
    /// Destroys all that has been combined, so it is for a time when no character shows any of it.
    static void ClearCache();
};

/// Runs CombineMeshes on its object in its first frame.
class RoleMeshCombiner : public Engine::Component {
public:
    void Start() override { SkinnedMeshCombiner::CombineMeshes(GetSceneObject()); }
};

}  // namespace Velk
