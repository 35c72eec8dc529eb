/*
 * Finds the mesh that a scene object draws, places it in the world and passes it to a Painter. The
 * plain renderer looks its mesh up through the object's MeshFilter on each call, so a changed
 * filter takes effect at the next draw. The skinned one rebuilds its bone matrices in Pose(), on
 * which both its drawing and its bounds without an override rest.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/gl/gpu.h"
#include "platform/render/mesh.h"
#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

/// The tallest texture that every device has.
constexpr std::size_t kMaxBones = 2048;

}  // namespace

Mesh* MeshFilter::SharedMesh() const {
    return mesh_.Get();
}

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    mesh_ = mesh;
    own_ = false;
}

Mesh* MeshFilter::OwnMesh() {
    // The copy is made once: SetOwnMesh sets own_, so later calls return the same mesh until
    // SetSharedMesh clears the flag.
    if (mesh_ && !own_) SetOwnMesh(&mesh_->Copy());
    return mesh_.Get();
}

void MeshFilter::SetOwnMesh(Mesh* mesh) {
    mesh_ = mesh;
    own_ = true;
}

Mesh* MeshRenderer::FindMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return Transformed(mesh ? mesh->bounds : Bounds{}, GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(Painter& painter, int slot, const Material* material) {
    if (Mesh* mesh = FindMesh()) painter.Draw(*mesh, slot, material, GetTransform().LocalToWorld());
}

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

const std::vector<Matrix4x4>& SkinnedMeshRenderer::Pose() const {
    // The shortest list sets the count: 30 bones with 28 bind poses give 28 matrices, so neither
    // list is read past its end. Without a mesh the pose is empty.
    pose_.resize(sharedMesh ? std::min({bones.size(), sharedMesh->BindPoses().size(), kMaxBones}) : 0);
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        pose_[i] = bones[i] ? bones[i]->LocalToWorld() * sharedMesh->BindPoses()[i] : GetTransform().LocalToWorld();
    }
    return pose_;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return localBoundsOverride.value_or(sharedMesh ? sharedMesh->bounds : Bounds{});
}

// A skinned vertex is a blend of the places where each of its bones would carry it, so the box around all of those
// holds it.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    // With an override Pose() is not called; otherwise this call fills pose_ for the lines below.
    if (localBoundsOverride || Pose().empty()) return Transformed(local, GetTransform().LocalToWorld());
    Bounds world = Transformed(local, pose_.front());
    for (const Matrix4x4& bone : pose_) {
        const Bounds carried = Transformed(local, bone);
        world.Encapsulate(carried.Min());
        world.Encapsulate(carried.Max());
    }
    return world;
}

void SkinnedMeshRenderer::Draw(Painter& painter, int slot, const Material* material) {
    if (!sharedMesh) return;
    // The bones go into a copy of the painter, so that the caller's next draw does not inherit
    // them.
    Painter skinning = painter;
    if (const std::vector<Matrix4x4>& pose = Pose(); !pose.empty()) {
        if (!poseOnGpu_) poseOnGpu_ = std::make_unique<Gpu::Texture>();
        poseOnGpu_->UploadMatrices(pose.front().elements, static_cast<int>(pose.size()));
        skinning.uniforms.bones = poseOnGpu_.get();
        skinning.uniforms.boneCount = pose.size();
    }
    skinning.Draw(*sharedMesh, slot, material, GetTransform().LocalToWorld());
}

}  // namespace Engine
