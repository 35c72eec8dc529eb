/*
 * Merges static meshes below an object into one mesh for each material name. Start sorts the
 * filters into sources and survivors, has Merge build a child for each group, and destroys the
 * sources last, because Merge still reads their meshes and transforms.
 */
#include "media/outfit/combine_mesh.h"

#include "media/outfit/material_groups.h"
#include "media/outfit/skin_parts.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

using namespace Engine;

namespace {

void Merge(const std::vector<MeshRenderer*>& sources, Transform& parent) {
    // The identity, unless a skew from above has kept the parent from standing exactly at the world's origin.
    const Matrix4x4 worldToParent = parent.WorldToLocal();
    std::vector<CombineEntry> entries;
    for (const MeshRenderer* source : sources) {
        // Takes each vertex to the world and from there into the parent's space. With the parent
        // at the identity and a source moved by 5 along x, a vertex at x = 1 lands at x = 6.
        entries.push_back({.mesh = &source->GetComponent<MeshFilter>()->SharedMesh()->Data(),
                           .transform = worldToParent * source->GetTransform().LocalToWorld()});
    }
    Mesh& mesh = Create<Mesh>(CombineMeshes(entries, /*mergeSubMeshes=*/true));

    Material* material = sources.front()->SharedMaterial();
    SceneObject& merged = SceneObject::New(material->Name(), &parent);
    merged.AddComponent<MeshFilter>().SetOwnMesh(&mesh);
    merged.AddComponent<MeshRenderer>().SetSharedMaterial(material);
}

}  // namespace

void CombineMesh::Start() {
    Framework::Survivors survivors(GetTransform());
    std::vector<MeshRenderer*> sources;
    for (const MeshFilter* filter : GetSceneObject().GetComponentsInChildren<MeshFilter>()) {
        MeshRenderer* renderer = filter->GetComponent<MeshRenderer>();
        if (!renderer || !Framework::IsDrawable(filter->SharedMesh(), renderer->SharedMaterial())) {
            survivors.Add(filter->GetTransform());
        } else if (!filter->SharedMesh()->IsReadable()) {
            // Nothing has been created or destroyed yet, so the scenery stays whole.
            return;
        } else if (filter == renderer->GetComponent<MeshFilter>()) {
            // An object with two filters would otherwise bring its renderer in twice.
            sources.push_back(renderer);
        }
    }

    Transform& combined = SceneObject::New("Combine").GetTransform();
    combined.SetParent(&GetTransform());
    for (const auto& group : Framework::GroupByMaterialName(sources)) Merge(group, combined);

    for (MeshRenderer* source : sources) {
        // For a surviving object this is just the filter, which is why the renderer is destroyed
        // separately.
        Destroy(survivors.Remains(*source->GetComponent<MeshFilter>()));
        Destroy(source);
    }
}
