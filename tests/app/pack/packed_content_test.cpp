/*
 * Writes a small project, plays it through two different loaders and lets the asserts of one Lua
 * script judge both. The fixture's constructor prepares the files and the script, so the tests
 * differ only in how the game is packaged and started.
 */
#include "app/game.h"
#include "app/startup/startup.h"
#include "content/simulation/asset_bundle_manager.h"
#include "platform/render/bitmap.h"
#include "platform/scene/scene.h"

namespace {

using namespace Engine;

/// A game that instantiates a template, whose material and picture lie in bundles of their own, and enters a scene.
struct PackedContentTest : testing::Test {
    PackedContentTest() {
        game.Write("GameAssets/Art/Steel.png", Bitmap(4, 2, PixelFormat::Rgba32).EncodePng());
        game.Write("GameAssets/Art/Steel.mat",
                   R"({"shader": "Unlit", "properties": {"_MainTex": {"asset": "Art/Steel.png"}}})");
        // The marker makes the whole folder one bundle, "heroes"; the picture, the material and
        // the scene have no marker and get a bundle each.
        game.Write("GameAssets/Heroes/.bundle", "");
        game.Write(
            "GameAssets/Heroes/Knight.prefab",
            R"({"components": [{"type": "Engine.MeshRenderer", "sharedMaterial": {"asset": "Art/Steel.mat"}}]})");
        game.Write("GameAssets/Town.scene", R"({"children": [{"name": "Well"}]})");
        // The width of 4 can only be read if the chain from prefab to material to picture was
        // followed across three bundles.
        game.SetMain(R"lua(
            local manager, await = Velk.BundleManager, Engine.Routine.Await
            local template = await(function(done) manager.LoadAssetAsync("heroes", "Knight", Engine.SceneObject, done) end)
            local knight = Engine.Object.Instantiate(template)
            assert(knight:GetComponent(Engine.Renderer).sharedMaterial.mainTexture.width == 4)
            manager.UnloadAssetBundle("heroes")

            assert(await(function(done) manager.LoadSceneAsync("town.scene", "Town", false, done) end) == "success")
            assert(Engine.SceneObject.Find("Well") and not Engine.SceneObject.Find("Knight(Clone)"))
        )lua");
    }

    Testing::Game game;
};

TEST_F(PackedContentTest, LoadsThroughTheFrameworkLoader) {
    EXPECT_EQ(game.Play(), 0) << game.Log();
}

TEST_F(PackedContentTest, LoadsThroughTheSimulationLoaderFromAnExpansionFile) {
    game.Write("Resources/persistent-obb-list.manifest", "Movies/intro.mp4");
    game.Write("StreamingAssets/Movies/intro.mp4", "film");
    // The game is pointed at the package file before Boot, so that it starts from there and not
    // from the project folder.
    game.options.game = game.folder / "main.1.game.obb";
    Nimcorax::WritePackage(game.folder / "project", game.options.game);
    game.Boot();

    // The start notice would switch the framework on again.
    auto& startup = *Scene::Get().FindFirst<Velk::Startup>();
    startup.SetEnabled(false);
    Velk::Startup::UseFramework() = false;
    startup.InitFramework();
    startup.BuildRoot();

    // Bundles are named by their lower-case path plus ".data", so Art/Steel.png is waited for
    // under this name.
    EXPECT_TRUE(
        game.RunUntil([] { return Velk::AssetBundleManager::Get().IsAssetBundleDownloaded("art/steel.png.data"); }));
    EXPECT_EQ(game.Play(), 0) << game.Log();
    // The movie named in the manifest must have been copied out of the package into the data
    // folder.
    EXPECT_EQ(game.folder.Read("data/StreamingAssets/Android/Movies/intro.mp4"), "film");
}

}  // namespace
