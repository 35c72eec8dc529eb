/*
 * Gathers sub-meshes with their materials and bone names and turns them into one skinned mesh. Add
 * fills the list, PackTextures gives each part its rectangle in an atlas, and Merge builds the
 * mesh from both. The order of the parts ties materials, rectangles and bone names to the merged
 * mesh. MatchBones finds the named bones on a skeleton.
 */
#include "media/outfit/skin_parts.h"

#include <algorithm>
#include <unordered_map>

#include "platform/render/atlas.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/transform.h"

namespace Framework {

using namespace Engine;

namespace {

using BonesByName = std::unordered_map<std::string_view, Transform*>;

void CollectBones(Transform& bone, std::span<const std::string_view> excludedPrefixes, BonesByName& bones) {
    const std::string& name = bone.Name();
    if (std::ranges::any_of(excludedPrefixes, [&](std::string_view prefix) { return name.starts_with(prefix); }))
        return;
    // Keeps the first object of a name, since try_emplace leaves an existing entry alone. The keys
    // are views of the objects' own names, so the map must not outlive those.
    bones.try_emplace(name, &bone);
    for (Transform* child : bone.Children()) CollectBones(*child, excludedPrefixes, bones);
}

}  // namespace

bool IsDrawable(const Mesh* mesh, const Material* material) {
    return mesh && mesh->SubMeshCount() > 0 && material;
}

std::vector<Handle<Transform>> MatchBones(Transform& root, std::span<const std::string> names,
                                          std::span<const std::string_view> excludedPrefixes) {
    BonesByName candidates;
    CollectBones(root, excludedPrefixes, candidates);

    std::vector<Handle<Transform>> bones;
    bones.reserve(names.size());
    for (const std::string& name : names) {
        const auto match = candidates.find(name);
        // For the names hip and tail on a skeleton without a tail this gives hip and the root: two
        // names, two bones.
        bones.emplace_back(match != candidates.end() ? match->second : &root);
    }
    return bones;
}

void SkinParts::Add(const Mesh& mesh, int subMesh, Material* material, std::span<const std::string> boneNames) {
    // Now, before the atlas or anything else of the merge is made.
    static_cast<void>(mesh.Data());
    parts_.push_back({&mesh, subMesh, material});
    // Merging numbers the bones by bind pose, so a list of another length would shift those of the next part.
    const std::size_t end = boneNames_.size() + mesh.BindPoses().size();
    boneNames_.insert(boneNames_.end(), boneNames.begin(), boneNames.end());
    // Cuts or pads the new names: for two bind poses a third name is dropped, and a single name is
    // followed by an empty one.
    boneNames_.resize(end);
}

void SkinParts::Add(const SkinnedMeshRenderer& renderer) {
    std::vector<std::string> boneNames;
    for (const Handle<Transform>& bone : renderer.bones) boneNames.push_back(bone ? bone->Name() : "");
    for (int subMesh = 0; subMesh < renderer.sharedMesh->SubMeshCount(); ++subMesh) {
        // The names go in again with each sub-mesh, to match the bind poses that each part brings:
        // two sub-meshes of a mesh with 30 bind poses give 60 names.
        Add(*renderer.sharedMesh, subMesh, renderer.SharedMaterial(subMesh), boneNames);
    }
}

std::vector<Handle<Material>> SkinParts::Materials() const {
    std::vector<Handle<Material>> materials;
    // In the order of the parts, so that material i belongs to sub-mesh i when Merge keeps the
    // sub-meshes apart.
    for (const Part& part : parts_) materials.emplace_back(part.material);
    return materials;
}

const Texture2D& SkinParts::MainTextureOf(const Material* material) {
    const Texture2D* texture = material ? Cast<Texture2D>(material->MainTexture()) : nullptr;
    return texture ? *texture : Texture2D::White();
}

Texture2D& SkinParts::PackTextures(const AtlasSettings& settings) {
    // Filtering would blend a single white texel with its neighbours in the atlas.
    constexpr int kBlankSide = 16;
    Bitmap blank(kBlankSide, kBlankSide, settings.format);
    blank.Fill(ToColor32(Color::white));

    std::vector<const Bitmap*> images;
    for (const Part& part : parts_) {
        const Texture2D& texture = MainTextureOf(part.material);
        // Parts drawn in plain white share the one blank bitmap, which has to live until PackAtlas
        // has read it.
        images.push_back(&texture == &Texture2D::White() ? &blank : &texture.Pixels());
    }
    Atlas atlas = PackAtlas(images, settings);
    for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i].uvRect = atlas.rects[i];

    Texture2D& texture = Create<Texture2D>(std::move(atlas.pixels), /*hasMips=*/true);
    texture.wrapMode = WrapMode::Clamp;
    return texture;
}

Mesh& SkinParts::Merge(bool mergeSubMeshes) const {
    std::vector<CombineEntry> entries;
    // Without an earlier PackTextures the rectangle is still the full 0, 0, 1, 1, so the parts
    // keep their own texture coordinates.
    for (const Part& part : parts_) entries.push_back({&part.mesh->Data(), part.subMesh, {}, part.uvRect});
    return Create<Mesh>(CombineMeshes(entries, mergeSubMeshes));
}

}  // namespace Framework
