/*
 * Measures two ways of joining meshes: dressing a skeleton from parts, and merging a tree of cubes
 * within a frame. The first times outfits that are new against one that is repeated, then runs a
 * frame to count what is drawn; the second compares two sizes of scenery. Both need a live Runtime
 * before they create any object, and both build their scenes in code. The times are reported as
 * ratios within one run, so the speed of the machine largely cancels out.
 */
#include "measure.h"
#include "media/bindings.h"
#include "media/outfit/combine_mesh.h"
#include "media/outfit/skinned_mesh_combiner.h"
#include "media/outfit/skinned_mesh_combiner_holder.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/primitives.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"

namespace {

using namespace Engine;
using Velk::SkinnedMeshCombiner;

constexpr int kParts = 5, kVertices = 2000, kBones = 120, kTextureSide = 512;

std::string BoneName(int bone) {
    return fmt::format("bone{}", bone);
}

std::shared_ptr<Velk::SkinnedMeshCombinerHolder> NewPart() {
    // The one empty submesh must be there from the start, because the loop appends its triangles
    // to `subMeshes[0]`.
    MeshData data{.bindPoses = std::vector<Matrix4x4>(kBones), .subMeshes = {{}}};
    for (std::uint32_t i = 0; i < kVertices; ++i) {
        // Integer division pairs the vertices into a strip: 6 and 7 share x = 3 / 2000 = 0.0015,
        // with y 0 and 1. From the third vertex on, each closes a triangle with the two before it,
        // 1,998 in all.
        const Vector2 uv{static_cast<float>(i / 2) / kVertices, static_cast<float>(i % 2)};
        data.positions.push_back({uv.x, uv.y, 5});
        data.uv.push_back(uv);
        data.boneWeights.push_back({{static_cast<int>(i % kBones)}, {1}});
        if (i >= 2) data.subMeshes[0].insert(data.subMeshes[0].end(), {i - 2, i - 1, i});
    }
    auto part = std::make_shared<Velk::SkinnedMeshCombinerHolder>();
    for (int bone = 0; bone < kBones; ++bone) part->bonenames.push_back(BoneName(bone));
    part->mesh = Create<Mesh>(std::move(data));
    part->material = Create<Material>("Unlit");
    part->material->SetMainTexture(&Create<Texture2D>(kTextureSide, kTextureSide));
    return part;
}

void DressingFromTheCache(benchmark::State& bench) {
    Runtime runtime{{.screenWidth = 64, .screenHeight = 64}, Bindings::Media};
    SceneObject::New("Camera").AddComponent<Camera>();
    SceneObject& skeleton = SceneObject::New("Hero");
    for (int bone = 0; bone < kBones; ++bone) SceneObject::New(BoneName(bone), &skeleton.GetTransform());
    std::optional<SkinnedMeshCombiner::Holders> parts(std::in_place, kParts);
    std::ranges::generate(*parts, NewPart);

    const auto dress = [&](int outfit) {
        SkinnedMeshCombiner::CombineObject(skeleton, parts, {ToValue(outfit)}, kTextureSide, {}, {});
    };
    for (auto _ : bench) {
        int outfit = 0;
        // Each of the five calls raises the number, so outfits 1 to 5 are new; the next line
        // repeats outfit 5. A second iteration would start again at 1, with outfits dressed
        // before.
        const double miss = Bench::Seconds([&] { dress(++outfit); });
        const double hit = Bench::Seconds([&] { dress(outfit); });
        runtime.RunFrame(0.02f);
        Bench::ReportAtMost(bench, "hit / miss", hit / miss, 0.1);
        Bench::ReportAtMost(bench, "draw calls", Graphics::DrawCalls(), 1);
        Bench::ReportAtLeast(bench, "draws made", Graphics::DrawCalls(), 1);
    }
}
BENCHMARK(DressingFromTheCache)->Iterations(1);

/// The whole frame of the merge, with the destruction of the sources.
double SecondsToMerge(Runtime& runtime, int meshCount) {
    double best = Math::kInfinity;
    for (int repeat = 0; repeat < 9; ++repeat) {
        SceneObject& root = SceneObject::New("Scenery");
        for (int i = 0; i < meshCount; ++i) {
            Transform& cube = CreatePrimitive(Primitive::Cube).GetTransform();
            cube.SetParent(&root.GetTransform());
            cube.SetLocalPosition({static_cast<float>(i + 1), 0, 0});
        }
        root.AddComponent<CombineMesh>();
        // One repeat only: the merge uses up the scenery, so the outer loop builds a new one for
        // each of the nine timings.
        best = std::min(best, Bench::Seconds([&] { runtime.RunFrame(0.02f); }, 1));
        DestroyImmediate(&root);
        DestroyUnusedAssets();
        runtime.RunFrame(0.02f);
    }
    return best;
}

void MergingScenery(benchmark::State& bench) {
    Runtime runtime{{}, Bindings::Media};
    for (auto _ : bench) {
        const double many = SecondsToMerge(runtime, 1000);
        Bench::ReportAtMost(bench, "1,000 meshes / 100", many / SecondsToMerge(runtime, 100), 15);
    }
}
BENCHMARK(MergingScenery)->Iterations(1);

}  // namespace
