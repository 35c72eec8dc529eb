/*
 * Registers the outfit tools: the holder for one part's bone names, mesh and material, the static
 * combiner that takes such holders, and the components for characters and scenery. The
 * SkinnedMeshCombiner bound here is the one in Velk; the class of that name in Framework is left
 * to native code.
 */
#include "media/outfit/bindings.h"

#include "media/outfit/combine_mesh.h"
#include "media/outfit/outfit_cache.h"
#include "media/outfit/skinned_mesh_combiner.h"
#include "media/outfit/skinned_mesh_combiner_holder.h"
#include "platform/binding/registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

void BindOutfits(Registry& registry) {
    registry.Class<CharacterCombine::StringHolder, Object>("Velk.CharacterCombine.StringHolder")
        .Constructor()
        .Field("content", &CharacterCombine::StringHolder::content, kScriptsAndContent);

    using Holder = SkinnedMeshCombinerHolder;
    // These fields are marked kScripts alone, unlike the content of StringHolder above.
    registry.Class<Holder>("Velk.SkinnedMeshCombinerHolder")
        .Constructor()
        .Field("bonenames", &Holder::bonenames, kScripts)
        .Field("mesh", &Holder::mesh, kScripts)
        .Field("material", &Holder::material, kScripts)
        .Method("SetBoneContent", &Holder::SetBoneContent)
        .Method("SetMesh", &Holder::SetMesh)
        .Method("SetMaterial", &Holder::SetMaterial)
        .Method("IsDone", &Holder::IsDone)
        .Method("IsError", &Holder::IsError);

    registry
        .StaticClass("Velk.SkinnedMeshCombiner")
        /// Calls `removeMaterialCallback(part: Engine.SceneObject, renderer: Engine.SkinnedMeshRenderer, material:
        /// Engine.Material)` for each material that the combined mesh drops, and
        /// `addMaterialCallback(part: Engine.SceneObject, renderer: Engine.SkinnedMeshRenderer, material:
        /// Engine.Material)` for each that it takes.
        .Static("CombineObject", &SkinnedMeshCombiner::CombineObject)
        .Static("CombineMeshes", &SkinnedMeshCombiner::CombineMeshes)
        .Static("SetMatchedShaderName", &SkinnedMeshCombiner::SetMatchedShaderName)
        .Static("ReduceConfigurationReference", &SkinnedMeshCombiner::ReduceConfigurationReference)
        .Static("SetAllowUsageOfLocalCache", &SkinnedMeshCombiner::SetAllowUsageOfLocalCache)
        .Static("ClearCache", &SkinnedMeshCombiner::ClearCache);

    // Writing the property goes through ShareConfiguration, which counts a new reference. With
    // SetConfigurationId in its place a copy would take over a reference that nobody had counted,
    // and the count would reach zero while one of two wearers still showed the outfit.
    registry.Class<SkinCombinerRef, Component>("Velk.SkinCombinerRef", kContent)
        .Property("configurationId", &SkinCombinerRef::ConfigurationId, &SkinCombinerRef::ShareConfiguration, kContent);
    registry.Class<RoleMeshCombiner, Component>("Velk.RoleMeshCombiner", kContent);
    // It has no fields to set: Start does all of its work.
    registry.Class<CombineMesh, Component>("CombineMesh", kContent);
}

}  // namespace Velk
