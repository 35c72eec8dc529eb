/*
 * Draws several skinned meshes with one renderer on the skeleton's own object. CombineObject
 * gathers the parts, settles the materials, merges the meshes and only then swaps the renderer, so
 * its early returns leave the skeleton as it was.
 */
#include "media/outfit/skeleton_combiner.h"

#include "media/outfit/skin_parts.h"
#include "platform/render/atlas.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;

namespace {

Material& NewAtlasMaterial(SkinParts& parts, const Material* shaderSource) {
    Texture2D& atlas = parts.PackTextures({.startSize = SkinnedMeshCombiner::MAX_COMBINED_TEXTURE});
    // Only the shader carries over from the old material; its other properties do not.
    Shader* shader = shaderSource ? shaderSource->GetShader() : nullptr;
    Material& material = shader ? Create<Material>(*shader) : DefaultMaterial().Copy();
    material.SetMainTexture(&atlas);
    return material;
}

}  // namespace

void SkinnedMeshCombiner::CombineObject(SceneObject& skeleton, std::span<SkinnedMeshRenderer* const> meshes,
                                        bool mergeMeterials) {
    auto* replaced = skeleton.GetComponent<SkinnedMeshRenderer>();
    if (!replaced) return;

    SkinParts parts;
    for (const SkinnedMeshRenderer* source : meshes) {
        if (!source || !IsDrawable(source->sharedMesh.Get(), source->SharedMaterial())) continue;
        if (!source->sharedMesh->IsReadable()) return;
        parts.Add(*source);
    }
    std::vector<Handle<Material>> materials = parts.Materials();
    // This has to come before Merge, which reads the atlas rectangles that packing stores in the
    // parts.
    if (mergeMeterials) materials = {NewAtlasMaterial(parts, replaced->SharedMaterial())};
    Mesh& mesh = parts.Merge(mergeMeterials);

    // The sources may include this renderer, so it goes only after its mesh and material have been
    // read.
    DestroyImmediate(replaced);
    auto& renderer = skeleton.AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh;
    renderer.bones = MatchBones(skeleton.GetTransform(), parts.BoneNames());
    renderer.SetSharedMaterials(materials);
}

}  // namespace Framework
