/*
 * Dresses scripted characters in small coloured quads and checks how skinned meshes are merged
 * into one mesh, material and atlas, how the results are cached and released, and how scenery is
 * merged. The fixture's constructor defines the Lua helpers, meshes, materials and parts; tests
 * call them from Lua, then read pixels, draw calls and cache entries from C++. Script globals
 * carry characters and renderers from one Lua call to the next. Destroying with Destroy takes
 * effect over frames, so scripts wait before the cache is compared.
 */
#include "media/bindings.h"
#include "media/outfit/combine_mesh.h"
#include "media/outfit/outfit_cache.h"
#include "media/outfit/skeleton_combiner.h"
#include "media/outfit/skinned_mesh_combiner.h"
#include "platform/object/object_store.h"
#include "platform/physics/character_capsule.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"
#include "support/picture.h"

namespace {

using namespace Engine;
using Testing::Picture;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// The camera sees 8 x 8 units around the origin, at 8 pixels a unit.
struct OutfitTest : Testing::ClientTest {
    // The assets must be globals before the script runs, because it builds hat and boots at once
    // from red, blue and quad. A character is a root with the bones left at x = -2 and right at x
    // = 2, and dress puts on both parts with an atlas size of 16.
    OutfitTest() : ClientTest(Bindings::Media, Testing::ScreenOf(64, 64)) {
        SetGlobal("quad", SkinnedQuad(1));
        SetGlobal("secondBoneQuad", SkinnedQuad(2));
        SetGlobal("red", Painted(kRed, "Red"));
        SetGlobal("blue", Painted(kBlue, "Blue"));
        Lua(R"lua(
            Combiner, Vector3, Skin = Velk.SkinnedMeshCombiner, Engine.Vector3, Engine.SkinnedMeshRenderer
            function child(parent, name, x, y)
                local object = Engine.SceneObject.New(name)
                object.transform:SetParent(parent.transform, false)
                object.transform.localPosition = Vector3(x or 0, y or 0, 0)
                return object
            end
            function character(y)
                local root = Engine.SceneObject.New("Hero")
                root.transform.position = Vector3(0, y or 0, 0)
                child(root, "left", -2)
                child(root, "right", 2)
                return root
            end
            function part(material, bones, mesh)
                local holder = Velk.SkinnedMeshCombinerHolder.New()
                holder.mesh, holder.material, holder.bonenames = mesh or quad, material, bones
                return holder
            end
            function body(root) return root.transform:Find("body"):GetComponent(Skin) end
            hat, boots = part(red, {"left"}), part(blue, {"right"})
            function dress(root, configuration, onRemove, onAdd)
                Combiner.CombineObject(root, {hat, boots}, configuration, 16, onRemove, onAdd)
                return body(root)
            end
            function skin(parent, name, material, bone)
                local renderer = (name and child(parent, name) or parent):AddComponent(Skin)
                renderer.sharedMesh, renderer.sharedMaterial, renderer.bones = quad, material, {bone}
                return renderer
            end
        )lua");
    }

    /// A unit quad that follows the last of its bones.
    static Mesh& SkinnedQuad(int boneCount) {
        // Each vertex is bound with weight 1 to index boneCount - 1. With two bones that is index
        // 1, so the quad shows whether the second bone name reached the second slot.
        MeshData data = PrimitiveMesh(Primitive::Quad).Data();
        data.bindPoses.resize(boneCount);
        data.boneWeights.assign(data.positions.size(), {{boneCount - 1}, {1}});
        return Create<Mesh>(std::move(data));
    }

    // The colour sits in a texture and not in the material's main colour, so that there is a
    // picture to pack into an atlas.
    static Material& Painted(Color color, const char* name) {
        Texture2D& texture = Create<Texture2D>(8, 8);
        texture.Pixels().Fill(ToColor32(color));
        Material& material = Create<Material>("Unlit");
        material.SetName(name);
        material.SetMainTexture(&texture);
        return material;
    }

    Picture Frame() {
        if (!camera) {
            camera = &SceneObject::New("Camera").AddComponent<Camera>();
            camera->GetTransform().SetPosition({0, 0, -5});
            camera->orthographic = true;
            camera->orthographicSize = 4;
            camera->backgroundColor = Color::black;
        }
        RunFrames();
        return Picture();
    }

    // Takes world units: (-2, 2) is pixel (16, 48). Each call runs a frame, so
    // Graphics::DrawCalls() afterwards refers to the frame of the last call.
    testing::AssertionResult ShowsAt(int x, int y, Color color) { return Frame().Shows(32 + 8 * x, 32 + 8 * y, color); }

    /// The identifier and the reference count of each cached outfit.
    using Counts = std::vector<std::pair<int, int>>;
    static Counts Cached() {
        Counts counts;
        for (const auto& entry : Local<Velk::OutfitCache>().Entries()) {
            counts.emplace_back(entry->configurationId, entry->referenceCount);
        }
        return counts;
    }

    Camera* camera = nullptr;
};

TEST_F(OutfitTest, PartsDrawInOneCallAndFollowTheirBonesAlsoFromTheCacheInReversedOrder) {
    // Configuration entries name the outfit: x_hair_3 yields _hair-3, and y, which has no such
    // parts, yields _place-number. A 16 pixel atlas has 5 mip levels: 16, 8, 4, 2 and 1.
    Lua(R"lua(
        local uv = quad.uv
        first = character(2)
        local worn = dress(first, {"x_hair_3", "y"})
        local atlas = worn.sharedMaterial.mainTexture
        for _, asset in ipairs{worn.sharedMesh, worn.sharedMaterial, atlas} do equal(asset.name, "_hair-3_place-number") end
        equal({atlas.isReadable, atlas.mipCount, quad.uv}, {false, 5, uv})
    )lua");
    EXPECT_TRUE(ShowsAt(-2, 2, kRed));
    EXPECT_TRUE(ShowsAt(2, 2, kBlue));
    EXPECT_EQ(Graphics::DrawCalls(), 1);

    // Swapping both the parts and the configuration must still find the first outfit. The mesh is
    // shared but the bones are the second character's own, so moving its left bone to the origin
    // takes the red quad from (-2, -2) to (0, 0).
    Lua(R"lua(
        local second = character(-2)
        Combiner.CombineObject(second, {boots, hat}, {"y", "x_hair_3"}, 16)
        assert(body(second).sharedMesh == body(first).sharedMesh)
        second.transform:Find("left").position = Vector3(0, 0, 0)
    )lua");
    EXPECT_TRUE(ShowsAt(0, 0, kRed));
    EXPECT_TRUE(ShowsAt(2, -2, kBlue));
    EXPECT_TRUE(ShowsAt(-2, -2, Color::black));
    // One outfit with two wearers. Identifiers run on from 2 in a fresh client, and from 1 after
    // ClearCache.
    EXPECT_EQ(Cached(), (Counts{{2, 2}}));
}

TEST_F(OutfitTest, MissingExcludedAndSurplusBoneNamesDoNotShiftTheOthers) {
    // secondBoneQuad has two bind poses, so a part that uses it fills two slots: nowhere and left,
    // then feather and one without a name; surplus is dropped. Feather, which lies under wing_L,
    // is replaced by the root, as bones[3] shows. The slot without a name follows the root too,
    // which puts the second quad at (0, 0).
    Lua(R"lua(
        local hero = character()
        child(child(hero, "wing_L", 0, 3), "feather")
        Combiner.CombineObject(hero, {part(red, {"nowhere", "left", "surplus"}, secondBoneQuad),
                                      part(red, {"feather"}, secondBoneQuad), part(blue, {"right"})}, {}, 16)
        equal(body(hero).sharedMesh.name, "hair-?_clothes-?_pants-?_shoes-?")
        assert(body(hero).bones[3] == hero.transform)
    )lua");
    EXPECT_TRUE(ShowsAt(-2, 0, kRed));
    EXPECT_TRUE(ShowsAt(0, 0, kRed));
    EXPECT_TRUE(ShowsAt(2, 0, kBlue));
}

TEST_F(OutfitTest, AnOutfitLivesAsLongAsItIsWornOrKept) {
    // Dressing the hero twice alike leaves one reference, not two. The hidden character is
    // inactive and still counts, and the configuration a, a is another outfit than a, b.
    Lua(R"lua(
        hero, hidden = character(), character()
        hidden:SetActive(false)
        dress(hero, {"a", "b"})
        dress(hero, {"a", "b"})
        dress(hidden, {"a", "a"})
    )lua");
    EXPECT_EQ(Cached(), (Counts{{2, 1}, {3, 1}}));

    // The atlas of outfit 2, which loses its last wearer when the hero changes below.
    const auto changedOutOf = Eval<Handle<Texture>>("body(hero).sharedMaterial.mainTexture");
    Lua("dress(hero, {1, 2}); Engine.Object.Destroy(hidden); wait(1)");
    EXPECT_EQ(Cached(), (Counts{{4, 1}}));
    EXPECT_FALSE(changedOutOf);

    // With the local cache allowed, outfits stay at a count of 0. Outfit 4 was made for the
    // numbers 1, 2 and is found again by the texts 2, 1, so neither type nor order matters. Empty
    // configurations are not shared, and the two calls between make outfits 5 and 6.
    Lua(R"lua(
        Combiner.SetAllowUsageOfLocalCache(true)
        local kept = body(hero).sharedMesh
        dress(hero, {})
        dress(hero, {})
        assert(dress(hero, {"2", "1"}).sharedMesh == kept)
    )lua");
    EXPECT_EQ(Cached(), (Counts{{4, 1}, {5, 0}, {6, 0}}));
    // Withdrawing the permission drops the outfits without a wearer at once.
    Lua("Combiner.SetAllowUsageOfLocalCache(false)");
    EXPECT_EQ(Cached(), (Counts{{4, 1}}));

    // The hero's identifier is given out again, and is no longer the hero's to release.
    Lua("Combiner.ClearCache(); for i = 1, 4 do dress(character(), {i}) end; Engine.Object.Destroy(hero); wait(1)");
    // The hero wore number 4, which the fourth new character has now. Destroying the hero must
    // leave that count at 1.
    EXPECT_EQ(Cached(), (Counts{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST_F(OutfitTest, AnOutfitWhoseAssetAScriptDestroysIsMadeAnewForTheNextWearer) {
    // Each of them was handed on to every later wearer, who showed nothing, or no texture, for good.
    for (const char* asset : {"sharedMesh", "sharedMaterial", "atlas"}) {
        SCOPED_TRACE(asset);
        SetGlobal("asset", std::string(asset));
        // The atlas is no member of the renderer, so it is reached through the material. The first
        // character still wears the damaged outfit while the second asks for the same
        // configuration in reverse, so the cache has it at hand and must not give it out.
        Lua(R"lua(
            first = character(2)
            local worn = dress(first, {"a", "b"})
            Engine.Object.Destroy(asset == "atlas" and worn.sharedMaterial.mainTexture or worn[asset])
            wait(1)
            second = character(-2)
            dress(second, {"b", "a"})
        )lua");
        EXPECT_TRUE(ShowsAt(-2, -2, kRed));
        EXPECT_TRUE(ShowsAt(2, -2, kBlue));
        // Empties the cache, so that the next round cannot meet an outfit of this one.
        Lua("Engine.Object.Destroy(first); Engine.Object.Destroy(second); wait(1)");
        EXPECT_EQ(Cached(), Counts{});
    }
    // One kept while nobody wears it goes, with the assets that it still holds, once it is found lacking, where each
    // made anew left one more behind with its atlas for good.
    Lua(R"lua(
        Combiner.SetAllowUsageOfLocalCache(true)
        for i = 1, 3 do
            local hero = character()
            local worn = dress(hero, {"a", "b"})
            atlas = worn.sharedMaterial.mainTexture
            Engine.Object.Destroy(worn.sharedMesh)
            Engine.Object.Destroy(hero)
            wait(1)
        end
        dress(character(), {"a", "b"})
        wait(1)
    )lua");
    // The one left is the last character's. The global atlas still refers to the third round's,
    // whose outfit stayed without a wearer until the last dress call found its mesh gone.
    EXPECT_EQ(Cached().size(), 1u);
    EXPECT_FALSE(Eval<Handle<Texture>>("atlas"));
}

TEST_F(OutfitTest, ACopyOfADressedCharacterHoldsTheOutfitOfItsOwn) {
    Lua(R"lua(
        hero = character()
        dress(hero, {"a", "b"})
        copy = Engine.Object.Instantiate(hero)
        Engine.Object.Destroy(hero)
        wait(1)
    )lua");
    // The hero is gone, so the single reference is the copy's.
    EXPECT_EQ(Cached(), (Counts{{2, 1}}));
    EXPECT_TRUE(ShowsAt(-2, 0, kRed));
    // The copy's identifier is given out again, and is no longer its to share.
    Lua("Combiner.ClearCache(); for i = 1, 2 do dress(character(), {i}) end; Engine.Object.Instantiate(copy); wait(1)");
    // The copy wore outfit 2, a number that now belongs to the second new character. Copying the
    // copy must not add a reference to that one.
    EXPECT_EQ(Cached(), (Counts{{1, 1}, {2, 1}}));
}

TEST_F(OutfitTest, CallbacksSeeBothMaterialsAndMayFailRedressClearOrDestroy) {
    // onRemove gets the old material and onAdd the new. The first dress has nothing to remove, so
    // three calls are noted: a added, a removed, b added. An error from onRemove reaches the
    // caller, yet the new outfit is put on. In the nested case the inner dress wins, and the outer
    // onAdd, which is error itself, must not be called.
    Lua(R"lua(
        hero = character()
        local seen = {}
        local function note(skeleton, renderer, material)
            assert(skeleton == hero and renderer == body(hero))
            seen[#seen + 1] = material.name
        end
        dress(hero, {"x_a_1"}, note, note)
        dress(hero, {"x_b_2"}, note, note)
        equal(seen, {"_a-1", "_a-1", "_b-2"})

        fails("torn", dress, hero, {"x_c_3"}, function() error("torn") end)
        equal(body(hero).sharedMaterial.name, "_c-3")

        local worn = dress(hero, {"x_d_4"}, function() dress(hero, {"x_e_5"}) end, error)
        wait(1)
        equal({worn.sharedMesh.name, worn.sharedMaterial.name}, {"_e-5", "_e-5"})
    )lua");
    EXPECT_EQ(Cached(), (Counts{{6, 1}}));

    // ClearCache runs between taking off and putting on, and the new material must still be usable
    // in onAdd. The last call goes to CombineObject directly, because dress would then look for
    // the body of a hero that the callback has destroyed.
    Lua(R"lua(
        dress(hero, {"f"}, function() Combiner.ClearCache() end, function(_, _, material) assert(material.name) end)
        Combiner.CombineObject(hero, {hat, boots}, {"g"}, 16, function() Engine.Object.DestroyImmediate(hero) end, error)
    )lua");
    EXPECT_EQ(Cached(), Counts{});
}

TEST_F(OutfitTest, SingleLackingAndFaultyParts) {
    // No call before the search for body may leave that child behind, whether it does nothing, as
    // for no parts or a part without a material, or raises. The sizes include 0 / 0, which is not
    // a number, and infinity. A single part is worn with its own mesh and material, without
    // merging.
    Lua(R"lua(
        local hero = character()
        Combiner.CombineObject(hero, nil, {"a"}, 16)
        Combiner.CombineObject(hero, {part(nil, {})}, {"a"}, 16)
        for _, size in ipairs{0, -1, 1e9, 0 / 0, math.huge} do
            assert(not pcall(Combiner.CombineObject, hero, {hat, boots}, {"a"}, size))
        end
        fails("CombineObject", Combiner.CombineObject, hero, {hat, boots}, nil, 16)
        secondBoneQuad:MakeUnreadable()
        fails("not readable", Combiner.CombineObject, hero, {hat, part(red, {}, secondBoneQuad)}, {"a"}, 16)
        equal(hero.transform:Find("body"), nil)

        Combiner.CombineObject(hero, {hat}, {"a"}, 16)
        assert(body(hero).sharedMesh == quad and body(hero).sharedMaterial == red)
        Engine.Object.Destroy(hero)
        wait(2)

        local lacking, whole = character(2), character(-2)
        Combiner.CombineObject(lacking, {hat, boots, part(nil, {})}, {"b"}, 16)
        Combiner.CombineObject(whole, {hat, boots, part(Engine.Material.New("Unlit"), {})}, {"b"}, 16)
    )lua");
    EXPECT_TRUE(ShowsAt(-2, 2, kRed));
    // Both characters wear configuration b, yet this one shows a white, untextured third part at
    // its root where the other had to do without. The incomplete outfit was therefore not handed
    // on.
    EXPECT_TRUE(ShowsAt(0, -2, Color::white));
}

// A part whose mesh could not be read was found out only after the atlas was made, which stayed behind.
TEST_F(OutfitTest, AFailedCombineLeavesNoAtlasBehind) {
    Lua("hero, lacking = character(), part(red, {}, secondBoneQuad); secondBoneQuad:MakeUnreadable()");
    // Counted once the hero and the part exist, so an atlas, mesh or child left by the failed call
    // would show as a surplus.
    const std::size_t objects = Local<ObjectStore>().Count();
    Lua(R"lua(fails("not readable", Combiner.CombineObject, hero, {hat, lacking}, {"a"}, 16))lua");
    EXPECT_EQ(Local<ObjectStore>().Count(), objects);
}

TEST_F(OutfitTest, AHolderIsDoneAfterThreeLoadsAndRemembersAFailure) {
    // The second argument says whether that load failed. Two loads are not enough whatever their
    // result; the third completes the holder, and the failed mesh load stays on record though the
    // material loads well.
    Lua(R"lua(
        local bones, holder = Velk.CharacterCombine.StringHolder.New(), Velk.SkinnedMeshCombinerHolder.New()
        bones.content = {"left", "right"}
        holder:SetBoneContent(bones, false)
        holder:SetMesh(nil, true)
        equal(holder:IsDone(), false)
        holder:SetMaterial(red, false)
        equal({holder:IsDone(), holder:IsError(), holder.bonenames}, {true, true, {"left", "right"}})
    )lua");
}

TEST_F(OutfitTest, SkinsThatShareAMaterialBecomeOneRenderer) {
    // Neither of the two merges here may change anything: the first runs before a shader name is
    // listed, the second meets an unreadable mesh. DestroyImmediate then takes locked away before
    // the next frame and merge.
    Lua(R"lua(
        hero = character()
        local left, right = hero.transform:Find("left"), hero.transform:Find("right")
        local coat = skin(hero, "coat", red, left)
        local cape = skin(hero, "cape", red, right)
        skin(cape, "clasp", blue, child(hero, "up", 0, 2).transform)
        skin(hero, "badge", red, child(hero, "down", 0, -2).transform)

        Combiner.CombineMeshes(hero)
        assert(coat.sharedMesh, "the shader is not listed yet")
        Combiner.SetMatchedShaderName({"Unlit"})
        local locked = skin(hero, "locked", nil, left)
        locked.sharedMesh = secondBoneQuad
        secondBoneQuad:MakeUnreadable()
        Combiner.CombineMeshes(hero)
        assert(coat.sharedMesh, "an unreadable mesh cancels all")
        Engine.Object.DestroyImmediate(locked)
    )lua");
    const Picture before = Frame();
    EXPECT_EQ(Graphics::DrawCalls(), 4);

    // Added before the merge, which takes the centre of the merged bounds from the capsule: 0.25
    // in y.
    Eval<SceneObject*>("hero")->AddComponent<CharacterCapsule>().SetCenter({0, 0.25f, 0});
    // Coat and cape share red and become one renderer of 2 * 4 = 8 vertices. Badge is red too but
    // excluded by name, and the blue clasp must survive although its parent, cape, is merged. Four
    // draws become three, and the picture stays the same to the byte.
    Lua(R"lua(
        Combiner.CombineMeshes(hero, {"badge"})
        merged = hero.transform:Find("coat"):GetComponent(Skin)
        equal({merged.sharedMesh.vertexCount, merged.localBounds.center.y}, {8, 0.25})
    )lua");
    EXPECT_TRUE(std::ranges::equal(Frame().Pixels().Bytes(), before.Pixels().Bytes()));
    EXPECT_EQ(Graphics::DrawCalls(), 3);
    // The merged mesh belongs to the cache, so clearing the cache destroys it while the renderer
    // remains.
    Lua("Combiner.ClearCache(); equal(merged.sharedMesh, nil)");
}

TEST_F(OutfitTest, ASkinOnTheRootAndOneOfTwoSubMeshesAreMergedSoundly) {
    // The quad gets a second, empty sub mesh while its renderers have one material.
    Lua(R"lua(
        Combiner.SetMatchedShaderName({"Unlit"})
        hero = character()
        quad.subMeshes = {quad.subMeshes[1], {}}
        skin(hero, nil, red, hero.transform:Find("left"))
        skin(hero, "cape", red, hero.transform:Find("right"))
    )lua");
    // Nothing calls the merge here; the component does it within the frames that ShowsAt runs.
    // Afterwards the renderer on the root itself and the cape are both gone.
    Eval<SceneObject*>("hero")->AddComponent<Velk::RoleMeshCombiner>();
    EXPECT_TRUE(ShowsAt(-2, 0, kRed));
    EXPECT_TRUE(ShowsAt(2, 0, kRed));
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    Lua(R"lua(equal({hero:GetComponent(Skin), hero.transform:Find("cape")}, {}))lua");
}

TEST_F(OutfitTest, ThePlainCombinerWorksWithAndWithoutAnAtlas) {
    Lua(R"lua(
        hero = character()
        local wardrobe = character()
        wardrobe:SetActive(false)
        a = skin(wardrobe, "a", red, wardrobe.transform:Find("left"))
        b = skin(wardrobe, "b", blue, wardrobe.transform:Find("right"))
    )lua");
    SceneObject& hero = *Eval<SceneObject*>("hero");
    const auto sources = Eval<std::vector<SkinnedMeshRenderer*>>("{a, b}");
    Framework::SkinnedMeshCombiner::CombineObject(hero, sources, true);
    // Without a renderer on the hero, the combiner leaves it as it is and adds none.
    EXPECT_EQ(hero.GetComponent<SkinnedMeshRenderer>(), nullptr);

    hero.AddComponent<SkinnedMeshRenderer>();
    // The second pass combines over the result of the first. Without an atlas, red and blue stay
    // two materials and two draws; with one they share a draw.
    for (const bool withAtlas : {false, true}) {
        Framework::SkinnedMeshCombiner::CombineObject(hero, sources, withAtlas);
        EXPECT_TRUE(ShowsAt(-2, 0, kRed));
        EXPECT_TRUE(ShowsAt(2, 0, kBlue));
        EXPECT_EQ(Graphics::DrawCalls(), withAtlas ? 1 : 2);
    }
}

TEST_F(OutfitTest, MergedSceneryGivesTheSameFrameInFewerDraws) {
    const auto add = [](Transform* parent, Vector3 position, Material* material) -> Transform& {
        SceneObject& object = CreatePrimitive(Primitive::Quad);
        object.GetTransform().SetParent(parent);
        object.GetTransform().SetLocalPosition(position);
        object.GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return object.GetTransform();
    };
    Material &stone = Painted(kRed, "Stone"), &wood = Painted(kBlue, "Wood");
    Transform& root = add(nullptr, {1, 0, 0}, &stone);
    // A second material named Stone, to be merged with the first. The negative x scale mirrors the
    // quad and so reverses the winding of its triangles, which the merge must allow for or the
    // quad would face away.
    const Handle<Transform> mirrored = add(&root, {-3, 2, 0}, &Painted(kRed, "Stone"));
    mirrored->SetLocalScale({-2, 1, 1});
    const Handle<Transform> bare = add(&add(&root, {0, -2, 0}, &wood), {}, nullptr);
    // This object keeps its mesh filter but has nothing to draw with, so four quads are drawn. The
    // merge must leave it alive.
    DestroyImmediate(bare->GetComponent<MeshRenderer>());
    add(&root, {2, 2, 0}, &wood);
    // The root is turned and squashed after its children are attached, so they follow. The child
    // at (-3, 2) is scaled to (-3, 1), turned to (-1, -3) and moved to (0, -3), still in view.
    root.SetLocalEulerAngles({0, 0, 90});
    root.SetLocalScale({1, 0.5f, 1});
    const Picture before = Frame();
    EXPECT_EQ(Graphics::DrawCalls(), 4);

    root.GetSceneObject().AddComponent<CombineMesh>();
    RunFrames();
    EXPECT_TRUE(std::ranges::equal(Frame().Pixels().Bytes(), before.Pixels().Bytes()));
    EXPECT_EQ(Graphics::DrawCalls(), 2);
    // The merged object is named after its material, and of the two called Stone it uses the
    // root's.
    EXPECT_EQ(root.Find("Combine/Stone")->GetComponent<MeshRenderer>()->SharedMaterial(), &stone);
    EXPECT_EQ(root.GetComponent<MeshFilter>(), nullptr);
    EXPECT_FALSE(mirrored);
    EXPECT_TRUE(bare);
}

}  // namespace
