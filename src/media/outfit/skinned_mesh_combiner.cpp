/*
 * Joins the skinned parts of a character in two ways. CombineObject turns a list of holders into
 * one outfit, shares it through the OutfitCache and puts it on the child "body". CombineMeshes
 * merges renderers that already hang below the skeleton, grouped by material name, and removes the
 * sources; it takes only shaders named earlier through SetMatchedShaderName. Both find their bones
 * on the skeleton by name, and ClearCache destroys the cached outfits and the merged meshes.
 */
#include "media/outfit/skinned_mesh_combiner.h"

#include <algorithm>

#include "media/outfit/material_groups.h"
#include "media/outfit/outfit_cache.h"
#include "media/outfit/skin_parts.h"
#include "media/outfit/skinned_mesh_combiner_holder.h"
#include "platform/physics/character_capsule.h"
#include "platform/render/atlas.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/text/strings.h"

namespace Velk {

using namespace Engine;
using Framework::IsDrawable;
using Framework::MatchBones;
using Framework::SkinParts;

namespace {

using Texts = std::vector<std::string>;
using Renderers = std::vector<SkinnedMeshRenderer*>;
using Holders = SkinnedMeshCombiner::Holders;
using MaterialCallback = SkinnedMeshCombiner::MaterialCallback;

/// Wings and hand-held things bring skeletons of their own, whose names may repeat the character's.
constexpr std::string_view kExcludeList[] = {"wing_", "hand_"};
constexpr int kMaximumAtlasSize = 1024;

struct CombinedByMaterial {
    // While this is empty, CombineMeshes merges nothing.
    Texts canCombineShaderNames;
    std::vector<Handle<Mesh>> meshes;
};

Texts TextsOf(const std::vector<Value>& values) {
    Texts texts;
    for (const Value& value : values) texts.push_back(value.ToText());
    return texts;
}

bool Contains(const Texts& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

SceneObject& NewChild(SceneObject& skeleton, std::string name) {
    SceneObject& child = SceneObject::New(std::move(name), &skeleton.GetTransform());
    child.SetLayer(skeleton.Layer());
    return child;
}

/// ("x_hair_3", "y") gives "_hair-3_place-number".
std::string AssetName(const Texts& configuration) {
    if (configuration.empty()) return "hair-?_clothes-?_pants-?_shoes-?";
    std::string name;
    for (const std::string& element : configuration) {
        // Dashes count as underscores, so "x-hair-3" gives the same as "x_hair_3". The first piece
        // is dropped.
        const Texts pieces = Strings::Split(Strings::Replace(element, "-", "_"), '_');
        name +=
            fmt::format("_{}-{}", pieces.size() > 1 ? pieces[1] : "place", pieces.size() > 2 ? pieces[2] : "number");
    }
    return name;
}

// Needs at least one holder, each with a drawable mesh and a material, which FindOrMakeOutfit has
// made sure of.
SkinnedMeshCombineData CombineOutfit(const Holders& holders, const std::string& name, int atlasSize) {
    SkinParts parts;
    for (const auto& holder : holders) parts.Add(*holder->mesh, 0, holder->material.Get(), holder->bonenames);

    const Material& first = *holders.front()->material;
    // Packed before Merge, which needs the rectangles. The first holder's texture sets the atlas
    // format, and its material is the one copied below, so the order of the holders matters.
    Texture2D& atlas = parts.PackTextures({SkinParts::MainTextureOf(&first).Format(), atlasSize, kMaximumAtlasSize});
    atlas.Apply(/*updateMips=*/true, /*makeUnreadable=*/true);
    Mesh& mesh = parts.Merge();
    Material& material = first.Copy();
    material.SetMainTexture(&atlas);

    for (Object* asset : std::initializer_list<Object*>{&atlas, &mesh, &material}) asset->SetName(name);
    return {.boneNames = parts.BoneNames(), .mesh = mesh, .texture = atlas, .material = material};
}

/// Null when there is nothing to wear.
OutfitCache::Entry FindOrMakeOutfit(Holders holders, const Texts& configuration, int atlasSize) {
    OutfitCache& cache = Local<OutfitCache>();
    // A hit returns before the holders are looked at, so they need not be complete for a
    // configuration that is cached.
    if (OutfitCache::Entry cached = cache.Find(configuration)) return cached;

    const auto isLacking = [](const auto& part) {
        return !part || !IsDrawable(part->mesh.Get(), part->material.Get());
    };
    // Shortens this function's own copy of the list. With four holders of which one has no
    // material, three remain and isComplete is false: the outfit is cached without its
    // configuration, so its wearers are counted but no later call finds it.
    const bool isComplete = std::erase_if(holders, isLacking) == 0;
    if (holders.empty()) return nullptr;

    auto outfit = std::make_shared<SkinnedMeshCombineData>();
    // A lone part is worn with its own mesh and material. It stays out of the cache and keeps
    // kNotCached, because a release to zero would destroy assets that were not made here.
    if (holders.size() == 1) {
        const SkinnedMeshCombinerHolder& only = *holders.front();
        *outfit = {.boneNames = only.bonenames, .mesh = only.mesh, .material = only.material};
    } else {
        *outfit = CombineOutfit(holders, AssetName(configuration), atlasSize);
        // Whoever comes with all the parts must not be handed the outfit that lacks one.
        if (isComplete) outfit->configuration = configuration;
        cache.Add(outfit);
    }
    return outfit;
}

SceneObject& FindOrMakeBody(SceneObject& skeleton) {
    if (const Transform* body = skeleton.GetTransform().Find("body")) return body->GetSceneObject();
    SceneObject& body = NewChild(skeleton, "body");
    body.GetTransform().SetRotation({});
    return body;
}

void Dress(SceneObject& skeleton, SkinnedMeshCombineData& outfit, const MaterialCallback& removeMaterial,
           const MaterialCallback& addMaterial) {
    auto bones = MatchBones(skeleton.GetTransform(), outfit.boneNames, kExcludeList);
    SceneObject& body = FindOrMakeBody(skeleton);

    // The counts are settled before any script runs. A released outfit's assets last to the end of the frame.
    ++outfit.referenceCount;
    // The new count is raised before the old reference is released here. Putting the same outfit
    // on again thus goes from 1 to 2 and back to 1, not through 0, which could free it.
    body.GetOrAddComponent<SkinCombinerRef>().SetConfigurationId(outfit.configurationId);

    auto& renderer = body.GetOrAddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = outfit.mesh;
    renderer.bones = std::move(bones);

    // The callback may destroy the character, or dress it in something else, which then stands.
    const auto putMaterialOn = [&] {
        const bool isStillWorn = renderer.IsAlive() && renderer.sharedMesh == outfit.mesh;
        if (isStillWorn) renderer.SetSharedMaterial(outfit.material.Get());
        return isStillWorn;
    };
    try {
        if (Material* old = renderer.SharedMaterial()) removeMaterial(skeleton, renderer, *old);
    } catch (const Error&) {
        // The mesh has changed already, so the new material goes on even when the script raises;
        // otherwise the old one would stay on the new mesh.
        putMaterialOn();
        throw;
    }
    // The first callback may also have destroyed the new material, hence the second test.
    if (putMaterialOn() && outfit.material) addMaterial(skeleton, renderer, *outfit.material);
}

bool CanCombine(const SkinnedMeshRenderer& renderer, const Texts& exclusions) {
    const Material* material = renderer.SharedMaterial();
    if (!IsDrawable(renderer.sharedMesh.Get(), material) || !material->GetShader()) return false;
    // The merged renderer gets a single material, that of the first source, so a renderer with
    // several cannot take part.
    return renderer.sharedMesh->blendShapeCount == 0 && renderer.MaterialCount() == 1 &&
           !Contains(exclusions, renderer.Name()) &&
           Contains(Local<CombinedByMaterial>().canCombineShaderNames, material->GetShader()->Name());
}

SkinnedMeshRenderer& CombineGroup(SceneObject& skeleton, const Renderers& group) {
    SkinParts parts;
    std::string meshName = skeleton.Name();
    for (const SkinnedMeshRenderer* source : group) {
        parts.Add(*source);
        // A skeleton "hero" with sources 12 and 15 gives "hero_12_15".
        meshName += fmt::format("_{}", source->InstanceId());
    }
    Mesh& mesh = parts.Merge();
    mesh.SetName(std::move(meshName));
    Local<CombinedByMaterial>().meshes.emplace_back(mesh);

    auto& renderer = NewChild(skeleton, group.front()->Name()).AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh;
    // No prefixes are excluded, unlike in Dress, so bones below a wing or a hand can be matched
    // too.
    renderer.bones = MatchBones(skeleton.GetTransform(), parts.BoneNames());
    renderer.SetSharedMaterial(group.front()->SharedMaterial());
    if (const auto* capsule = skeleton.GetComponent<CharacterCapsule>()) {
        // Takes the merged mesh's bounds, but with their centre at the height of the capsule's.
        renderer.localBoundsOverride = mesh.bounds;
        renderer.localBoundsOverride->center.y = capsule->Center().y;
    }
    return renderer;
}

}  // namespace

void SkinnedMeshCombiner::CombineObject(SceneObject& skeleton, const std::optional<Holders>& combineHolderList,
                                        const std::vector<Value>& combineConfiguration, int combineSize,
                                        const MaterialCallback& removeMaterialCallback,
                                        const MaterialCallback& addMaterialCallback) {
    if (!combineHolderList || combineHolderList->empty()) return;
    if (const auto outfit = FindOrMakeOutfit(*combineHolderList, TextsOf(combineConfiguration), combineSize)) {
        Dress(skeleton, *outfit, removeMaterialCallback, addMaterialCallback);
    }
}

void SkinnedMeshCombiner::CombineMeshes(SceneObject& skeleton, const std::optional<Texts>& exclusions) {
    const Texts excluded = exclusions.value_or(Texts{});
    Framework::Survivors survivors(skeleton.GetTransform());
    Renderers candidates;
    for (SkinnedMeshRenderer* renderer : skeleton.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        // Tested for candidates and others alike, before anything is changed, so one unreadable
        // mesh leaves the skeleton as it was.
        if (renderer->sharedMesh && !renderer->sharedMesh->IsReadable()) return;
        CanCombine(*renderer, excluded) ? candidates.push_back(renderer) : survivors.Add(renderer->GetTransform());
    }

    Renderers merged;
    for (const Renderers& group : Framework::GroupByMaterialName(candidates)) {
        // Merging one renderer would gain nothing, so it stays, and with it the objects above it.
        if (group.size() == 1) {
            survivors.Add(group.front()->GetTransform());
            continue;
        }
        // A source's object may itself be a bone or have one below it. It is then kept, and the
        // source loses only its renderer.
        for (const Handle<Transform>& bone : CombineGroup(skeleton, group).bones) survivors.Add(*bone);
        merged.insert(merged.end(), group.begin(), group.end());
    }
    // Only now, as a source of one group may lie below a source of another.
    for (SkinnedMeshRenderer* source : merged) DestroyImmediate(survivors.Remains(*source));
}

void SkinnedMeshCombiner::SetMatchedShaderName(const std::vector<Value>& list) {
    // Adds to the names given before, so a second call widens the choice.
    std::ranges::move(TextsOf(list), std::back_inserter(Local<CombinedByMaterial>().canCombineShaderNames));
}

void SkinnedMeshCombiner::ReduceConfigurationReference(int configurationId) {
    Local<OutfitCache>().Release(configurationId);
}

void SkinnedMeshCombiner::SetAllowUsageOfLocalCache(bool allow) {
    Local<OutfitCache>().SetKeepsUnworn(allow);
}

void SkinnedMeshCombiner::ClearCache() {
    Local<OutfitCache>().Clear();
    // These meshes go even if a renderer still shows them. The exchange empties the list, so a
    // later call does not meet them again.
    for (const Handle<Mesh>& mesh : std::exchange(Local<CombinedByMaterial>().meshes, {})) DestroyImmediate(mesh.Get());
}

}  // namespace Velk
