#include "content/resources/content_test.h"
#include "content/resources/resource_cache.h"
#include "content/simulation/asset_bundle_manager.h"
#include "platform/assets/asset_bundle.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/java/java_bridge.h"
#include "platform/object/object_store.h"

namespace {

using namespace Engine;

/// A hero that needs its skin, a town and a broken bundle.
struct GameBundlesTest : Testing::ContentTest {
    GameBundlesTest() {
        bundles.Add("hero", {{"hero.prefab", HolderOf("skin.txt")}}, {"skin"}).Add("skin", {{"skin.txt", "green"}});
        bundles.Add("town", {{"town.scene", R"({"children": [{"name": "Well"}]})"}}).Add("broken", {{"x.txt", "x"}});
    }
};

/// What the scripts can rely on with either loader. The parameter is the framework flag.
struct BundleManagerTest : GameBundlesTest, testing::WithParamInterface<bool> {
    void Start() {
        const Testing::FileMap damage{{"assets/Android/broken.data", "junk"}};
        GetParam() ? BootWithManifest(damage) : Boot(damage, false);
    }
};

TEST_P(BundleManagerTest, ATemplateComesWithItsDependencyAndUnloadingLeavesNothing) {
    Start();
    EXPECT_EQ(scriptStarts, 1);
    EXPECT_EQ(Local<JavaBridge>().Calls().back().method, "hideTransition");
    const size_t bundlesBefore = AssetBundle::AllLoaded().size(), objectsBefore = Local<ObjectStore>().Count();
    Lua(R"lua(
        local template, failed = await(function(done) manager.LoadAssetAsync("hero", "hero", Engine.SceneObject, done) end)
        local hero = Engine.Object.Instantiate(template)
        equal({hero:GetComponent(Test.Holder).asset.text, failed}, {"green", false})
        Engine.Object.Destroy(hero)

        local handle = await(function(done) manager.LoadAssetBundleAsync("hero", done) end)
        equal(await(function(done) handle:LoadAllAssetsAsync(Engine.SceneObject, done) end), {template})
        manager.UnloadAssetBundle("hero")
        wait(2)
        equal(handle:LoadAsset("hero", Engine.SceneObject), template)
        manager.UnloadAssetBundle("hero")
        wait()
        equal({handle:Contains("hero"), (await(function(done) handle:LoadAssetAsync("hero", nil, done) end))}, {false})
    )lua");
    Lua("manager.GCCollect() await(manager.UnloadUnusedAssetsAsync)");
    EXPECT_EQ(AssetBundle::AllLoaded().size(), bundlesBefore);
    EXPECT_EQ(Local<ObjectStore>().Count(), objectsBefore);
    EXPECT_EQ(Framework::ResourceCache::Instance().Count(), GetParam() ? 1 : 0) << "the manifest alone";
}

// An unload beyond the scripts' loads would take the count that the bundle which needs it holds.
// A script that asks for bundles, assets and missing bundles every frame, and lets go of none of them, holds one
// load of each bundle: after the first frames, neither the loaded bundles nor the objects grow.
TEST_P(BundleManagerTest, LoadsAskedForEveryFrameAndNeverUnloadedHoldMemoryBounded) {
    Start();
    Lua(R"lua(
        frame = 0
        function askFor(frames)
            for _ = 1, frames do
                frame = frame + 1
                manager.LoadAssetAsync("hero", "hero", Engine.SceneObject, function() end)
                manager.LoadAssetBundleAsync("skin", function(handle) handle:LoadAllAssetsAsync(nil, function() end) end)
                manager.LoadAssetBundleAsync("missing" .. frame % 3, function() end)
                if frame % 10 == 0 then manager.UnloadUnusedAssets() end
                wait()
            end
        end
    )lua");
    std::vector<std::pair<size_t, size_t>> counts;
    for (int round = 0; round < 3; ++round) {
        Lua("askFor(20)");
        counts.emplace_back(AssetBundle::AllLoaded().size(), Local<ObjectStore>().Count());
    }
    EXPECT_EQ(counts[2], counts[1]);
    while (TakeError("missing")) {
    }
}

TEST_P(BundleManagerTest, UnloadsBeyondTheScriptsLoadsAreRefused) {
    Start();
    Lua(R"lua(
        local handle = await(function(done) manager.LoadAssetBundleAsync("hero", done) end)
        for _ = 1, 2 do manager.UnloadAssetBundle("skin") end
        wait(2)
        local hero = Engine.Object.Instantiate(handle:LoadAsset("hero", Engine.SceneObject))
        equal(hero:GetComponent(Test.Holder).asset.text, "green")
        for _ = 1, 2 do manager.UnloadAssetBundle("hero") end
        wait(2)
        assert(not handle:Contains("hero"))
    )lua");
    for (const char* name : {"skin", "hero"})
        EXPECT_TRUE(Logged(fmt::format("UnloadAssetBundle {}: the scripts hold no load of it", name))) << name;
}

// An unload that comes before its request has been delivered takes effect once it has been: the scripts still get
// what they asked for, and nothing stays loaded for them.
TEST_P(BundleManagerTest, AnUnloadBeforeTheDeliveryGivesItsLoadBackThen) {
    Start();
    const size_t bundlesBefore = AssetBundle::AllLoaded().size();
    Lua(R"lua(
        local handle, template
        manager.LoadAssetBundleAsync("skin", function(h) handle = h end)
        manager.LoadAssetAsync("hero", "hero", Engine.SceneObject, function(t) template = t end)
        manager.UnloadAssetBundle("skin")
        manager.UnloadAssetBundle("hero")
        waitUntil(function() return handle and template end)
        wait(2)
        equal({Engine.Object.Instantiate(template):GetComponent(Test.Holder).asset.text, handle:Contains("skin.txt")},
              {"green", false})

        local held, again = await(function(done) manager.LoadAssetBundleAsync("skin", done) end)
        manager.LoadAssetAsync("skin", "skin", nil, function(asset) again = asset end)
        for _ = 1, 3 do manager.UnloadAssetBundle("skin") end
        waitUntil(function() return again end)
        wait(2)
        equal({again.text, held:Contains("skin.txt")}, {"green", false})
    )lua");
    EXPECT_EQ(AssetBundle::AllLoaded().size(), bundlesBefore);
    EXPECT_EQ(Framework::ResourceCache::Instance().Count(), GetParam() ? 1 : 0) << "the manifest alone";
    EXPECT_TRUE(Logged("UnloadAssetBundle skin: the scripts hold no load of it"));
    EXPECT_FALSE(Logged("UnloadAssetBundle hero: the scripts hold no load of it"));
}

// Under another spelling, a bundle is the same one, and a callback may unload it and ask for it again.
TEST_F(GameBundlesTest, CallbacksUnloadAndAskAgainUnderOtherSpellings) {
    BootWithManifest();
    const size_t bundlesBefore = AssetBundle::AllLoaded().size();
    Lua(R"lua(
        local texts = {}
        manager.LoadAssetBundleAsync("Skin", function(handle)
            manager.UnloadAssetBundle("skin")
            manager.LoadAssetAsync("SKIN.data", "skin", nil, function(asset)
                texts[#texts + 1] = asset.text
                manager.UnloadAssetBundle("Skin.data")
            end)
            texts[#texts + 1] = handle:LoadAsset("skin").text
        end)
        waitUntil(function() return #texts == 2 end)
        wait(2)
        equal(texts, {"green", "green"})
    )lua");
    EXPECT_EQ(AssetBundle::AllLoaded().size(), bundlesBefore);
}

// A bundle whose dependency a script destroys or unloads, directly or through another bundle, no longer reports
// success, to those who hold it and to those who ask for it again; its assets are not handed out.
TEST_F(GameBundlesTest, ABundleWhoseDependencyIsDestroyedNoLongerReportsSuccess) {
    bundles.Add("army", {{"army.txt", "many"}}, {"hero"});
    BootWithManifest();
    Lua(R"lua(
        local ways = {
            function(skin) skin:Destroy() end,
            function(skin) skin:UnloadBinaryBytes() end,
            function(skin) skin.assetBundle:Unload(false) end,
        }
        for way, lose in ipairs(ways) do
            local army = await(function(done) cache:GetResource("army", done) end)
            local hero, skin = cache:GetResourceNoLoadIfNotExists("hero"), cache:GetResourceNoLoadIfNotExists("skin")
            equal({way, army.IsSuccess, hero.IsSuccess}, {way, true, true})
            lose(skin)
            equal({way, army.IsSuccess, hero.IsSuccess, army.IsDone, hero.IsDone}, {way, false, false, true, true})
            equal({way, await(function(done) cache:GetResource("army", done) end).IsSuccess}, {way, false})
            equal({await(function(done) manager.LoadAssetAsync("hero", "hero", nil, done) end)}, {nil, true})
            local handle = await(function(done) manager.LoadAssetBundleAsync("army", done) end)
            equal({way, handle:Contains("army.txt")}, {way, false})
            manager.UnloadAssetBundle("army")
            manager.UnloadAssetBundle("hero")
            wait(2)
            assert(army.IsDestroy and hero.IsDestroy, way)
        end
    )lua");
}

// The cache goes on loading a resource that a script destroys meanwhile, with nobody to tell but the loads of the
// bundle manager, which still hand the scripts what they asked for, and hold it until they unload it.
TEST_F(GameBundlesTest, LoadsWhoseResourceAScriptDestroysWhileItLoadsAreStillHeard) {
    BootWithManifest();
    const size_t bundlesBefore = AssetBundle::AllLoaded().size();
    Lua(R"lua(
        local heard = {}
        manager.LoadAssetBundleAsync("hero", function(handle) heard.hero = handle:Contains("hero") end)
        manager.LoadAssetAsync("skin", "skin", nil, function(asset) heard.skin = asset.text end)
        local hero = cache:GetResourceNoLoadIfNotExists("hero")
        cache:DestroyResource("hero")
        cache:DestroyResource("skin")
        cache:GetResource("hero", function() heard.dropped = true end)
        cache:DestroyResource("hero")
        waitUntil(function() return hero.IsDone end)
        wait(2)
        equal(heard, {hero = true, skin = "green"})
        local template = await(function(done) manager.LoadAssetAsync("hero", "hero", nil, done) end)
        equal(Engine.Object.Instantiate(template):GetComponent(Test.Holder).asset.text, "green")
        for _, name in ipairs {"hero", "hero", "skin"} do manager.UnloadAssetBundle(name) end
        wait(2)
    )lua");
    EXPECT_EQ(AssetBundle::AllLoaded().size(), bundlesBefore);
    EXPECT_EQ(Framework::ResourceCache::Instance().Count(), 1) << "the manifest alone";
}

// A request refused because the cache has lost its loader is no request of the scripts: it lets no unload pass
// that would take the hold of a later load.
TEST_F(GameBundlesTest, ARequestRefusedForWantOfTheCachesLoaderCountsForNothing) {
    BootWithManifest();
    Lua(R"lua(
        local host = Engine.SceneObject.New("Host")
        cache:Init(host, Framework.ResourceLoadMode.AssetBundle, false)
        Engine.Object.DestroyImmediate(host)
        fails("no loader", manager.LoadAssetBundleAsync, "skin", function() end)
        cache:Init(root, Framework.ResourceLoadMode.AssetBundle, false)
        await(function(done) manager.LoadAssetBundleAsync("skin", done) end)
        for _ = 1, 2 do manager.UnloadAssetBundle("skin") end
        local handle = await(function(done) manager.LoadAssetBundleAsync("skin", done) end)
        wait(2)
        assert(handle:Contains("skin.txt"))
    )lua");
    EXPECT_TRUE(Logged("UnloadAssetBundle skin: the scripts hold no load of it"));
}

// A file is kept under its path as it is spelt, a bundle under its name in lower case: an unload of the bundle is
// given back to the bundle, also when a file is kept under the very spelling of the unload.
TEST_F(GameBundlesTest, AnUnloadReachesTheBundleAndNotAFileOfTheSameName) {
    BootWithManifest({{"assets/Android/Skin", "a text"}});
    Lua(R"lua(
        local text = await(function(done) cache:GetResource("Skin", done, nil, Framework.ResourceType.TEXT) end)
        text:Retain()
        local handle = await(function(done) manager.LoadAssetBundleAsync("Skin", done) end)
        manager.UnloadAssetBundle("Skin")
        wait(2)
        equal({handle:Contains("skin.txt"), text:GetText()}, {false, "a text"})
    )lua");
}

// Loads and downloads still in flight or queued when the loader goes with the client are heard as failed, and what
// is asked for after it raises.
TEST_P(BundleManagerTest, LoadsInFlightFailWhenTheLoaderGoes) {
    Start();
    Lua(R"lua(
        local heard = {downloads = {}}
        manager.LoadAssetAsync("hero", "hero", nil, function(...) heard.asset = {...} end)
        manager.LoadSceneAsync("town", "Town", false, function(outcome) heard.scene = outcome end)
        manager.LoadAssetBundleAsync("skin", function(handle) heard.bundle = handle ~= nil and handle:Contains("skin") end)
        for _ = 1, 12 do
            manager.DownloadAssetBundleAsync("skin", function(cached) table.insert(heard.downloads, cached) end)
        end
        Engine.Object.DestroyImmediate(Engine.SceneObject.Find("Root/BundleManager"))
        local failed = {}
        for i = 1, 12 do failed[i] = false end
        equal(heard, {asset = {nil, true}, scene = "fail", bundle = false, downloads = failed})
        wait(2)
        fails("BundleManager", manager.LoadAssetBundleAsync, "skin", function() end)
    )lua");
    TakeError("DestroyResource[resPath=skin],RefCount>1.");  // the hero, which failed with it, holds it
}

// So are the loads of bundles at hand, and the bundle manager's own routines: the assets come as nothing, the
// scenes as failed and the unloads as over.
TEST_P(BundleManagerTest, RoutinesStillUnderWayAnswerWhenTheManagerGoes) {
    Start();
    Lua(R"lua(
        local handle = await(function(done) manager.LoadAssetBundleAsync("skin", done) end)
        await(function(done) manager.LoadAssetBundleAsync("town", done) end)
        local heard = {}
        handle:LoadAssetAsync("skin", nil, function(asset) heard.asset = asset or "none" end)
        handle:LoadAllAssetsAsync(nil, function(assets) heard.all = assets or "none" end)
        manager.UnloadUnusedAssetsAsync(function() heard.unused = true end)
        manager.UnloadSceneAsync("Town", function() heard.unloaded = true end)
        manager.LoadAssetAsync("skin", "skin", nil, function(...) heard.loaded = {...} end)
        manager.LoadSceneAsync("town", "Town", false, function(outcome) heard.scene = outcome end)
        Engine.Object.DestroyImmediate(Engine.SceneObject.Find("Root/BundleManager"))
        equal(heard, {asset = "none", all = "none", unused = true, unloaded = true, loaded = {nil, true}, scene = "fail"})
        wait(2)
    )lua");
    TakeError("The scene \"Town\" is not loaded");
}

TEST_P(BundleManagerTest, ScenesLoadAndUnload) {
    Start();
    Lua(R"lua(
        equal(await(function(done) manager.LoadSceneAsync("town", "Town", false, done) end), "success")
        assert(Engine.SceneObject.Find("Well"))
        await(function(done) manager.UnloadSceneAsync("Town", done) end)
        assert(not Engine.SceneObject.Find("Well"))
    )lua");
}

// The scene is the one in the bundle asked for, also when a bundle loaded before it has a scene of the same name.
TEST_P(BundleManagerTest, ASceneComesFromTheBundleAskedFor) {
    for (const char* side : {"east", "west"})
        bundles.Add(side,
                    {{fmt::format("{}/port.scene", side), fmt::format(R"({{"children": [{{"name": "{}"}}]}})", side)}});
    Start();
    Lua(R"lua(
        await(function(done) manager.LoadAssetBundleAsync("east", done) end)
        equal(await(function(done) manager.LoadSceneAsync("west", "Port", false, done) end), "success")
        assert(Engine.SceneObject.Find("west") and not Engine.SceneObject.Find("east"))
    )lua");
}

TEST_P(BundleManagerTest, FailuresReachTheScript) {
    Lua("fails('BundleManager', manager.UnloadAssetBundle, 'hero')");
    Start();
    Lua(R"lua(
        for bundle, asset in pairs {broken = "x", nowhere = "x", hero = "villain"} do
            equal({await(function(done) manager.LoadAssetAsync(bundle, asset, nil, done) end)}, {nil, true})
            equal(await(function(done) manager.LoadSceneAsync(bundle, asset, false, done) end), "fail")
        end
        local handle = await(function(done) manager.LoadAssetBundleAsync("broken", done) end)
        assert(not handle or not handle:Contains("x"))
        fails("expected a function", manager.LoadAssetBundleAsync, "hero", nil)
    )lua");
    EXPECT_EQ(TakeError("Load bundle [broken] failed: broken is not a valid asset bundle."), GetParam());
    EXPECT_EQ(TakeError("Load asset [hero/villain] failed: the bundle has no such asset"), GetParam());
    EXPECT_TRUE(TakeError("broken.data") && TakeError("The scene"));
    TakeError("nowhere");
    TakeError("RefCount>1");
}

TEST_P(BundleManagerTest, DownloadsFillTheCacheWithoutStayingLoaded) {
    for (int i = 1; i <= 25; ++i) bundles.Add(fmt::format("extra{}", i), {{"x.txt", std::to_string(i)}});
    Start();
    const size_t bundlesBefore = AssetBundle::AllLoaded().size();
    Lua(R"lua(
        local names, results, count = manager.GetAllAssetBundles(), {}, 0
        equal({names[1], #manager.GetAssetBundleHashs(), manager.IsVersionCached("hero")}, {"broken.data", #names, false})
        for _, name in ipairs(names) do
            manager.DownloadAssetBundleAsync(name, function(cached)
                results[name], count = cached, count + 1
                error("boom")
            end)
        end
        wait()
        firstWave = count
        waitUntil(function() return count == #names end)
        for name, cached in pairs(results) do equal({cached, manager.IsVersionCached(name)}, {name ~= "broken.data", cached}) end
    )lua");
    EXPECT_EQ(Eval<int>("firstWave"), GetParam() ? 5 : 10);
    EXPECT_EQ(AssetBundle::AllLoaded().size(), bundlesBefore);
    EXPECT_TRUE(TakeError("boom") && TakeError("broken.data"));
}

// A download waits with what it was asked for: the manifest that named its version may go meanwhile, as a script may
// destroy it, and the downloads still waiting then start and answer all the same.
TEST_F(GameBundlesTest, QueuedDownloadsAnswerWhenTheManifestGoesMeanwhile) {
    BootWithManifest();
    Lua(R"lua(
        local answers = {}
        for _ = 1, 8 do
            manager.DownloadAssetBundleAsync("skin", function(cached) answers[#answers + 1] = cached end)
        end
        Engine.Object.DestroyImmediate(manifest.MainManifest)
        for _ = 1, 50 do if #answers < 8 then wait() end end
        equal(answers, {true, true, true, true, true, true, true, true})
    )lua");
}

TEST_P(BundleManagerTest, LoadsGoOnWhileTheManagerIsInactive) {
    GetParam() ? BootWithManifest() : Start();
    Lua(R"lua(
        local object, results = Engine.SceneObject.Find("Root/BundleManager"), {}
        manager.LoadAssetAsync("hero", "hero", nil, function(asset) results.asset = asset.name end)
        manager.LoadSceneAsync("town", "Town", false, function(outcome) results.scene = outcome end)
        manager.DownloadAssetBundleAsync("skin", function(cached) results.cached = cached end)
        object:SetActive(false)
        waitUntil(function() return results.asset and results.scene and results.cached ~= nil end)
        equal(results, {asset = "hero", scene = "success", cached = true})
        local bundle = await(function(done) manager.LoadAssetBundleAsync("skin", done) end)
        object:SetActive(true)
        equal(bundle:LoadAsset("skin", nil).text, "green")
    )lua");
}

INSTANTIATE_TEST_SUITE_P(, BundleManagerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Framework" : "Simulation"; });

struct SimulationTest : Testing::ContentTest {};

TEST_F(SimulationTest, AFailedDownloadIsTriedAgainByTheNextRequest) {
    bundles.Add("hero", {{"hero.prefab", HolderOf("skin.txt")}}, {"skin"}).Add("skin", {{"skin.txt", "green"}});
    ServeBundles();
    server.ServeOnce("/Android/skin.data", {.status = 503});
    Boot({{"resources/bundlesettings.asset",
           R"({"type": "Velk.BundleSettings", "useStreamingAssets": false, "assetBundleURL": ")" + server.Url() +
               "\"}"}},
         false);
    Lua(R"lua(
        local function load() return await(function(done) manager.LoadAssetAsync("hero", "hero", nil, done) end) end
        equal({load()}, {nil, true})
        equal(load().name, "hero")
        manager.UnloadAssetBundle("hero")
        manager.UnloadAssetBundle("hero")
    )lua");
    EXPECT_TRUE(TakeError("Failed downloading bundle skin.data from " + server.Url("/Android/skin.data")));
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
}

TEST_F(SimulationTest, TheActiveVariantIsChosen) {
    bundles.Add("skin.hd", {{"skin.txt", "hd"}}).Add("skin.sd", {{"skin.txt", "sd"}});
    Boot({}, false);
    Lua("function skin() return await(function(done) manager.LoadAssetAsync('skin', 'skin', nil, done) end).text end "
        "equal(skin(), 'hd')");
    Velk::AssetBundleManager::Get().ActiveVariants = {"sd", "hd"};
    Lua("equal(skin(), 'sd')");
}

TEST_F(SimulationTest, WithoutAManifestTheScriptsStartAndTheirRequestsFail) {
    Boot({{"assets/Android/main_manifest.data", "junk"}}, false);
    Lua(R"lua(
        equal({await(function(done) manager.LoadAssetBundleAsync("hero", done) end)}, {nil, true})
        fails("manifest", manager.DownloadAssetBundleAsync, "hero", print)
    )lua");
    EXPECT_TRUE(TakeError("main_manifest.data") && TakeError("Please initialize AssetBundleManifest") &&
                TakeError("hero.data"));
}

// As the framework's loader refuses it, so that no dependency's address leaves the bundles' folder.
TEST_F(SimulationTest, AManifestWithANameOutsideTheBundlesIsRefused) {
    bundles.Add("hero", {{"hero.txt", "hero"}}, {"../../secret"});
    Boot({}, false);
    Lua("equal({await(function(done) manager.LoadAssetAsync('hero', 'hero', nil, done) end)}, {nil, true})");
    EXPECT_TRUE(TakeError(
        R"(The main manifest main_manifest.data is refused: the dependency "../../secret.data" of hero.data is not allowed)"));
    EXPECT_TRUE(TakeError("Please initialize AssetBundleManifest") && TakeError("hero.data"));
}

struct ExpansionFileTest : Testing::ContentTest {
    ExpansionFileTest() : ContentTest("main.1.game.obb") {}
};

TEST_F(ExpansionFileTest, ListedFilesAreCopiedOnceAndAFailedOneStaysInThePackage) {
    const std::string cacheRoot = "data/StreamingAssets/Android/", video("\0\xFF\r\nvideo", 9);
    folder.Write(cacheRoot + "kept.bank", "from an earlier run");
    Local<FileFaults>().SetRule([](std::string_view operation, const std::string& path) {
        return operation == "write" && path.find("full.bank") != path.npos ? ENOSPC : 0;
    });
    Boot({{"resources/persistent-obb-list.manifest",
           " movies/intro.mp4 \r\n\nkept.bank\nfull.bank\nabsent.bank\nmap.bin"},
          {"assets/movies/intro.mp4", video},
          {"assets/kept.bank", "packed"},
          {"assets/full.bank", "packed"},
          {"assets/Android/map.bin", "map"}},
         false);

    EXPECT_EQ(scriptStarts, 1);
    EXPECT_EQ(folder.Read(cacheRoot + "movies/intro.mp4"), video);
    EXPECT_EQ(folder.Read(cacheRoot + "kept.bank"), "from an earlier run");
    EXPECT_EQ(Files::ListTree(folder / cacheRoot),
              (std::vector<std::string>{"kept.bank", "map.bin", "movies/intro.mp4"}));
    EXPECT_TRUE(TakeError("Extracting full.bank failed") && TakeError("absent.bank"));
    Lua(R"lua(
        equal(files:FullPathForFile("map.bin", 1), "file://" .. Framework.FileUtils.LocalResRootPath .. "map.bin")
        equal(files:FullPathForFile("full.bank", 6), "jar:file://" .. Framework.FileUtils.StreamingAssetsPath .. "full.bank")
    )lua");
}

// A listed name that leaves the cache would otherwise be read from wherever it leads once a file is there.
TEST_F(ExpansionFileTest, AListedNameOutsideTheCacheIsRefusedAndReadFromThePackage) {
    folder.Write("data/StreamingAssets/outside.bank", "not the cache's");
    Boot({{"resources/persistent-obb-list.manifest", "../outside.bank\n/abs.bank\nC:/drive.bank\ninside.bank"},
          {"assets/inside.bank", "packed"}},
         false);

    EXPECT_EQ(Framework::PersistentObbFileConfig::Instance().GetAllFiles(), std::vector<std::string>{"inside.bank"});
    EXPECT_EQ(folder.Read("data/StreamingAssets/Android/inside.bank"), "packed");
    for (const char* refused : {"\"../outside.bank\"", "\"/abs.bank\"", "\"C:/drive.bank\""})
        EXPECT_TRUE(TakeError(std::string("persistent-obb-list: the path ") + refused + " is not allowed"));
    Lua(R"lua(equal(files:FullPathForFile("../outside.bank", 6),
                    "jar:file://" .. Framework.FileUtils.StreamingAssetsPath .. "../outside.bank"))lua");
}

// A listed name that the updater keeps for its own records or downloads would be copied over them where the disk
// ignores case, and a record read as the listed file.
TEST_F(ExpansionFileTest, AListedNameOfTheUpdatersOwnIsRefusedAndReadFromThePackage) {
    const std::string cacheRoot = "data/StreamingAssets/Android/";
    const std::string record = R"({"version":"1.0.3"})";
    folder.Write(cacheRoot + "version", record);
    Boot({{"resources/persistent-obb-list.manifest", "version\nVERSION\nTemp/a.bank\ninside.bank"},
          {"assets/Android/VERSION", "packed"},
          {"assets/inside.bank", "packed"}},
         false);

    EXPECT_EQ(Framework::PersistentObbFileConfig::Instance().GetAllFiles(), std::vector<std::string>{"inside.bank"});
    EXPECT_EQ(Files::ListTree(folder / cacheRoot), (std::vector<std::string>{"inside.bank", "version"}));
    EXPECT_EQ(folder.Read(cacheRoot + "version"), record);
    for (const char* refused : {"\"version\"", "\"VERSION\"", "\"Temp/a.bank\""})
        EXPECT_TRUE(
            TakeError(std::string("persistent-obb-list: the path ") + refused + " is reserved for the updater"));
    Lua(R"lua(equal(files:FullPathForFile("version", 6),
                    "jar:file://" .. Framework.FileUtils.StreamingAssetsPath .. "version"))lua");
}

}  // namespace
