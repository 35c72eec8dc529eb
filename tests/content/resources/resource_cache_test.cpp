/*
 * Checks the resource cache with its loaders, the file helpers for scripts and the load mode
 * settings, mostly through Lua run in a booted client. A typical test adds bundles, boots a
 * package made of them, may turn the cache to the local server, then asks for resources and
 * compares reference counts, order and errors. Bundles have to be added before Boot, which writes
 * them into the package, and the manifest has to be loaded before dependencies count. Held replies
 * pin the moment at which a load is in flight. Errors that a test provokes are fetched with
 * TakeError.
 */
#include "content/resources/resource_cache.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "content/resources/content_test.h"
#include "content/resources/resource_load_mode_parser.h"
#include "content/versions/version_mgr.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "support/killed_writes.h"

namespace {

using namespace Framework;
using Testing::Reply;

struct ResourceCacheTest : Testing::ContentTest {
    /// What LoadMainManifest2 reports.
    std::string LoadManifest() {
        // No value means that the callback has not run yet. A callback without an error becomes
        // "ok", so success and silence cannot be confused.
        std::optional<std::string> outcome;
        ResourceCache::Instance().LoadMainManifest2(
            "main_manifest", [&](std::optional<std::string> error) { outcome = error.value_or("ok"); });
        RunUntil([&] { return outcome.has_value(); });
        return outcome.value_or("");
    }
};

TEST_F(ResourceCacheTest, PathsLeadToTheUpdateCacheThePackageOrTheRemoteRoot) {
    // Before the client has booted, a path leads into the project folder, and the cache refuses
    // requests because Init has not been called.
    Lua(R"lua(
        equal(files:FullPathForFile("ui/a", 0), "Assets/GameAssets/ui/a")
        fails("Init", cache.GetResource, cache, "ui/a")
    )lua");
    Boot();
    auto& versions = HotUpdate::VersionMgr::Instance();
    // The file is written in mixed case and entered in the version data under that name. The
    // script below asks for "ui/new" and must get the path with the file's own case.
    folder.Write("data/StreamingAssets/Android/UI/New.data", "");
    versions.LoadLocalCacheVersionData();
    versions.UpdateLocalCacheData("UI/New.data");
    // A bundle name gets ".data" unless it has it already. Bundles and map.bin lie under
    // "Android/", while the .bank file and the video lie directly in the assets folder. A remote
    // root without a scheme becomes a file URL, and its closing slash is not doubled. The
    // extension runs from the dot to the end even across a slash, so "a.b/c" gives ".b/c". Asset
    // types are found for "PNG" as well, but not for a bare "png" without a dot.
    Lua(R"lua(
        local kind, assets = Framework.ResourceType, "jar:file://" .. Engine.Application.dataPath .. "!/assets/"
        for _, case in ipairs {
            {"ui/a", kind.ASSET_BUNDLE, assets .. "Android/ui/a.data"},
            {"ui/a.data", kind.ASSET_BUNDLE, assets .. "Android/ui/a.data"},
            {"map.bin", kind.BYTES, assets .. "Android/map.bin"},
            {"sfx.bank", kind.BYTES, assets .. "sfx.bank"},
            {"intro", kind.Video, assets .. "intro"},
            {"ui/new", kind.ASSET_BUNDLE, "file://" .. Engine.Application.persistentDataPath .. "/StreamingAssets/Android/UI/New.data"},
        } do equal(files:FullPathForFile(case[1], case[2]), case[3]) end

        cache:Init(root, Framework.ResourceLoadMode.RemoteAssetBundle, false)
        files:SetRemoteResRootPath("https://cdn")
        equal(files:FullPathForFile("a", 0), "https://cdn/Android/a.data")
        files:SetRemoteResRootPath("/mnt/")
        equal(files:FullPathForFile("a", 0), "file:///mnt/Android/a.data")

        equal({files:GetFileExtention("a.b/c"), files:GetFileExtention("a")}, {".b/c", ""})
        for ending, type in pairs {PNG = Engine.Texture2D, mat = Engine.Material, fbx = Engine.SceneObject, xml = Engine.TextAsset,
                                   controller = Engine.AnimatorController} do
            equal(files:GetAssetTypeByExtension("a." .. ending), type)
        end
        equal(files:GetAssetTypeByExtension("png"), nil)
    )lua");
}

TEST_F(ResourceCacheTest, AResourceWhoseKindAScriptChangesInFlightHoldsUpNoOther) {
    for (const char* name : {"a", "b"}) bundles.Add(name, {{"x.txt", "x"}});
    Boot();
    // Bundles are reported in the order asked, so if a got stuck because it no longer looks like a
    // bundle, b would wait behind it for good.
    Lua(R"lua(
        cache:GetResource("a", nil).ResType = Framework.ResourceType.BYTES
        assert(await(function(done) cache:GetResource("b", done) end).IsSuccess)
    )lua");
}

TEST(Resource, ALongChainOfDependenciesIsFreedWithoutRecursion) {
    auto head = std::make_shared<Resource>();
    const std::weak_ptr<Resource> tail = head;
    for (int i = 0; i < 100'000; ++i) {
        // Each new head depends on the previous one, so the first resource ends up at the far end
        // of the chain, watched by tail.
        const Resource::Ptr next = std::exchange(head, std::make_shared<Resource>());
        head->SetDependencies({next});
    }
    // Nothing but head holds the chain, so this frees 100,000 resources in one go. A destructor
    // that called the next one inside itself would need a stack as deep as the chain.
    head.reset();
    EXPECT_TRUE(tail.expired());
}

TEST_F(ResourceCacheTest, ScriptsWriteCopyAndDeleteFiles) {
    // WriteFile makes the folders on the way, and the NUL byte counts: "ab" with "\0c" appended
    // gives 4 bytes. The second copy meets the first one's files and is refused, as is a copy into
    // a folder below its source. A name without a folder is refused too. A file that does not
    // exist has length 0.
    Lua(R"lua(
        local data = Engine.Application.persistentDataPath
        files:WriteFile("ab", data .. "/from/deep/f", false)
        files:WriteFile("\0c", data .. "/from/deep/f", true)
        files:CopyDirectory(data .. "/from", data .. "/to")
        fails("already exists", files.CopyDirectory, files, data .. "/from", data .. "/to")
        fails("into itself", files.CopyDirectory, files, data .. "/from", data .. "/from/deep")
        fails("no folder", files.WriteFile, files, "x", "bare", false)
        files:DeleteDirectory(data .. "/from")
        equal({files:GetFileLength(data .. "/from/deep/f"), files:GetFileLength(data .. "/to/deep/f")}, {0, 4})
    )lua");
}

// A script's write that fails at any step, as on a full disk, leaves the file as it was or as written, where it left
// the file empty or cut short.
TEST_F(ResourceCacheTest, AScriptsWriteThatFailsLeavesTheFileAsItWas) {
    const std::string file = Engine::Host().persistentDataPath + "/saved";
    auto& faults = Engine::Local<Engine::FileFaults>();
    for (const bool isAppend : {false, true}) {
        // Each round lets one later file operation fail. The loop ends with the first round in
        // which the write has fewer than n operations and so succeeds.
        for (int n = 1;; ++n) {
            const std::string after = isAppend ? "oldnew" : "new";
            Engine::Files::Replace(file, "old");
            faults.FailNth(n, ENOSPC);
            try {
                FileUtils::Instance().WriteFile("new", file, isAppend);
                // The fault that was not used up must be taken back, or the read on the next line
                // could be the operation that fails.
                faults.SetRule({});
                EXPECT_EQ(Engine::Files::Read(file), after);
                break;
            } catch (const Engine::FileError&) {
                // After a failure the file holds "old" or the complete new text, for an append
                // "oldnew". An empty file, or one with only part of the new text, fails here.
                EXPECT_THAT(Engine::Files::Read(file), testing::AnyOf("old", after))
                    << (isAppend ? "appending" : "replacing") << ", failure " << n;
            }
        }
    }
}

// A script's copy into a folder that exists, killed at any step, is found by the next start's Init as it was or whole.
TEST_F(ResourceCacheTest, TheStartFinishesAScriptsCopyThatAKillCutOff) {
    const std::string data = Engine::Host().persistentDataPath;
    const std::vector<std::string> whole{"a/one", "b/two", "kept"};
    bool killed = true;
    for (int n = 1; killed; ++n) {
        // Every round starts from the same state: a destination that exists and has one file of
        // its own, which the copy must leave alone.
        Engine::Files::DeleteTree(data + "/to");
        folder.Write("data/from/a/one", "1");
        folder.Write("data/from/b/two", "2");
        folder.Write("data/to/kept", "k");
        // KilledAtOperation tells whether the copy was cut off. Once n is beyond its last
        // operation the copy runs to its end, and the loop stops after that round.
        killed =
            Testing::KilledAtOperation(n, [&] { FileUtils::Instance().CopyDirectory(data + "/from", data + "/to"); });
        // Init is what a new start runs; it has to bring a half-made copy to one of the two
        // allowed states, only "kept" or the full list of three files.
        FileUtils::Instance().Init();
        EXPECT_THAT(Engine::Files::ListTree(data + "/to"), testing::AnyOf(std::vector<std::string>{"kept"}, whole))
            << "killed at " << n;
    }
}

// Links are followed, so a link that leads back into what is being copied, or that is the way to the destination,
// would copy the folder into itself.
TEST_F(ResourceCacheTest, ACopyRefusesTheFolderIntoItselfThroughALink) {
    folder.Write("data/from/f", "f");
    // A relative link is resolved from the folder it lies in, so "self" is data/from again and a
    // copy that followed it would go deeper without end. "link" is a second name for data/from.
    std::filesystem::create_symlink(".", folder / "data/from/self");
    std::filesystem::create_symlink("from", folder / "data/link");
    // The three refusals are a source that contains a link to itself, a source named by a link
    // with a destination inside the real folder, and a destination that reaches into the source
    // through the link. The comparison therefore has to use resolved paths. The last line shows
    // that no copied file was left in the source.
    Lua(R"lua(
        local data = Engine.Application.persistentDataPath
        fails("into itself", files.CopyDirectory, files, data .. "/from", data .. "/to")
        fails("into itself", files.CopyDirectory, files, data .. "/link/", data .. "/from/deep")
        fails("into itself", files.CopyDirectory, files, data .. "/from", data .. "/link/deep")
        equal(files:GetFileLength(data .. "/from/deep/f"), 0)
    )lua");
}

// A write through a link reaches the file that the link leads to, and leaves the link in its place; what is neither a
// file nor a folder, a device or a pipe, is refused rather than put out of its place, waited on or read without end.
TEST_F(ResourceCacheTest, AScriptsWriteGoesThroughLinksAndACopyTakesNoDeviceOrPipe) {
    folder.Write("data/target", "old");
    std::filesystem::create_symlink("target", folder / "data/link");
    // Opening a pipe that nobody has at the other end blocks, so a write or copy that opened it
    // without looking would hang the test.
    ASSERT_EQ(mkfifo((folder / "data/pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", folder / "data/null");
    folder.Write("data/withpipe/f", "f");
    folder.Write("data/withdevice/f", "f");
    std::filesystem::create_symlink(folder / "data/pipe", folder / "data/withpipe/pipe");
    std::filesystem::create_symlink("/dev/zero", folder / "data/withdevice/zero");
    // The plain write goes through "link" to its target. The pipe is refused for replacing and for
    // appending, and the device also when reached through a link. Reading /dev/zero never comes to
    // an end, so the copy has to look at what the link leads to before it reads.
    Lua(R"lua(
        local data = Engine.Application.persistentDataPath
        files:WriteFile("new", data .. "/link", false)
        fails("Invalid argument", files.WriteFile, files, "x", data .. "/pipe", false)
        fails("Invalid argument", files.WriteFile, files, "x", data .. "/pipe", true)
        fails("Invalid argument", files.WriteFile, files, "x", data .. "/null", false)
        fails("neither a file nor a folder", files.CopyDirectory, files, data .. "/withpipe", data .. "/to")
        fails("neither a file nor a folder", files.CopyDirectory, files, data .. "/withdevice", data .. "/to")
    )lua");
    // The link is still a link and its target has the new text; the pipe and the link to the
    // device are still in place, and the refused copies left no destination behind.
    EXPECT_EQ(std::filesystem::read_symlink(folder / "data/link"), "target");
    EXPECT_EQ(folder.Read("data/target"), "new");
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "data/pipe"));
    EXPECT_EQ(std::filesystem::read_symlink(folder / "data/null"), "/dev/null");
    EXPECT_FALSE(std::filesystem::exists(folder / "data/to"));
}

// A folder that a script deletes through a link is the link: what the link leads to stays, at every depth.
TEST_F(ResourceCacheTest, AFolderDeletedThroughALinkKeepsWhatTheLinkLeadsTo) {
    folder.Write("outside/deep/precious", "keep");
    for (const char* link : {"a", "b", "c", "d"})
        std::filesystem::create_symlink(folder / "outside", folder / ("data/" + std::string(link)));
    // A slash at the end makes the system follow a link, so "/b/" and "/d//" would name the
    // outside folder itself if they were used as they stand. Both delete functions are tried with
    // and without it.
    Lua(R"lua(
        local data = Engine.Application.persistentDataPath
        files:DeleteDirectory(data .. "/a")
        files:DeleteDirectory(data .. "/b/")
        files:DeleteDir(data .. "/c")
        files:DeleteDir(data .. "/d//")
    )lua");
    EXPECT_EQ(folder.Read("outside/deep/precious"), "keep");
    for (const char* link : {"a", "b", "c", "d"})
        EXPECT_FALSE(std::filesystem::is_symlink(folder / ("data/" + std::string(link)))) << link;
}

TEST_F(ResourceCacheTest, BundlesAreReportedInTheOrderAskedWithFiveTransfersAtMost) {
    const std::string names = "abcdefgh";
    for (const char name : names) bundles.Add({name}, {{"x.txt", "x"}});
    Boot();
    GoRemote();
    // This replaces the replies that GoRemote set up, so that the test decides when each transfer
    // ends.
    for (const auto& [name, bytes] : bundles.Files())
        server.Serve("/Android/" + name, Reply{.body = bytes, .held = true});
    server.Serve("/Android/note", "text");
    Lua(R"lua(
        order = ""
        local function note(res) order = order .. res.ResPath end
        for name in ("abcdefgh"):gmatch(".") do cache:GetResource(name, note) end
        cache:GetResource("note", note, Framework.ResourceType.TEXT)
    )lua");
    // Waiting for the number of requests shows that a freed slot was taken by the next bundle,
    // which the order of the reports alone would not show.
    const auto runUntilAsked = [&](size_t count) { RunUntil([&] { return server.Requests().size() >= count; }); };

    // The first five bundles fill the slots. The end of c lets f start and the end of b lets g
    // start, but neither is reported while a is out. When a arrives, h starts and a, b and c are
    // reported together.
    runUntilAsked(5);
    server.Release("/Android/c.data");
    runUntilAsked(6);
    server.Release("/Android/b.data");
    runUntilAsked(7);
    EXPECT_EQ(Eval<std::string>("order"), "");
    server.Release("/Android/a.data");
    runUntilAsked(8);
    EXPECT_EQ(Eval<std::string>("order"), "abc");

    // The end of h frees a slot for the text file, the ninth request. It is reported at once,
    // because a file does not wait for the bundles asked for before it, while h itself waits for d
    // to g.
    server.Release("/Android/h.data");
    Lua("waitUntil(function() return order == 'abcnote' end)");
    // Releases the rest; the nine requests in the end are eight bundles and the note, each asked
    // for once.
    for (const char name : names) server.Release(fmt::format("/Android/{}.data", name));
    Lua("waitUntil(function() return order == 'abcnotedefgh' end)");
    EXPECT_EQ(server.MostAtOnce(), 5);
    EXPECT_EQ(server.Requests().size(), 9);
}

TEST_F(ResourceCacheTest, ABundleGetsTwoTriesAndAFailedOneIsForgotten) {
    bundles.Add("slow", {{"x.txt", "x"}}).Add("shaky", {{"x.txt", "x"}});
    Boot();
    GoRemote();
    // One bad reply is followed by the good one from GoRemote, so the second try succeeds, where
    // missing.data gets 404 both times. The reply for slow.data is never released.
    server.ServeOnce("/Android/shaky.data", {.status = 503});
    server.Serve("/Android/junk.data", "junk");
    server.Serve("/Android/slow.data", Reply{.held = true});
    // A failed resource is marked destroyed and leaves the cache, so a later request can start
    // anew. The slow load is still open after 39 seconds and has timed out by 41.
    Lua(R"lua(
        local function load(name) return await(function(done) cache:GetResource(name, done) end) end
        assert(load("shaky").IsSuccess)
        for name, text in pairs {missing = "404", junk = "not a valid asset bundle"} do
            local res = load(name)
            assert(res.ErrorText:find(text) and res.IsDestroy and not cache:GetResourceNoLoadIfNotExists(name), name)
        end

        local slow = cache:GetResource("slow")
        waitSeconds(39)
        assert(not slow.IsDone)
        waitSeconds(2)
        equal(slow.ErrorText, "slow time out cause not doned")
    )lua");
    EXPECT_EQ(server.Requests("/Android/missing.data").size(), 2);
    Lua("assert(Engine.Resources.Load('absent') == nil)");
    EXPECT_TRUE(Logged("Resources.Load: no built-in resource absent was found"));
    EXPECT_TRUE(Logged("shaky.data, isDone = True, RetryTime = 1"));
    EXPECT_TRUE(TakeError("junk.data"));
    for (const char* line : {"Load bundle [junk] failed: junk is not a valid asset bundle.",
                             "Load bundle [missing] failed: HTTP status 404",
                             "Load bundle [slow] failed: slow time out cause not doned"}) {
        EXPECT_TRUE(TakeError(line)) << line;
    }
}

// Once by a script's call, once by a loader that has been replaced, which the new one cannot withdraw it from.
TEST_F(ResourceCacheTest, AResourceDestroyedWhileItLoadsKeepsNothingOfItsLoadAndIsAskedForAnew) {
    bundles.Add("a", {{"a.txt", "a"}}).Add("b", {{"b.txt", "b"}});
    Boot();
    // a is destroyed by its own Destroy and b through the cache, after Init has replaced the
    // loader that holds it. The new request for a gets another resource, and once both old loads
    // have ended a single bundle is loaded, that of heard: what the two destroyed ones had read
    // must be let go. The expected list is shorter because both assetBundle fields are nil.
    Lua(R"lua(
        local a, b = cache:GetResource("a", nil), cache:GetResource("b", nil)
        a:Destroy()
        cache:Init(root, Framework.ResourceLoadMode.AssetBundle, false)
        cache:DestroyResource(b)
        local heard = await(function(done) cache:GetResource("a", done) end)
        waitUntil(function() return b.IsDone end)
        equal({#Engine.AssetBundle.GetAllLoaded(), heard == a, heard.IsSuccess, a.IsSuccess, a.assetBundle, b.assetBundle},
              {1, false, true, false})

        a = heard
        a:Destroy()
        assert(not cache:GetResourceNoLoadIfNotExists("a"))
        local again = await(function(done) cache:GetResource("A", done) end)
        assert(again ~= a and again.assetBundle:Contains("a.txt"))
        cache:DestroyUnusedResources()
        equal({cache:GetResourceNoLoadIfNotExists("a"), #Engine.AssetBundle.GetAllLoaded()}, {nil, 0})
    )lua");
    for (const char* name : {"a", "b"})
        EXPECT_TRUE(TakeError(fmt::format("Load bundle [{}] failed: it was destroyed while it loaded", name))) << name;
}

// Queued, transferring, fetched and waiting for its turn, a file, and a bundle whose dependency is in flight: each is
// heard once as failed, keeps nothing of its load, and loads anew under the next loader.
TEST_F(ResourceCacheTest, LoadsWhoseLoaderIsDestroyedFailAndLoadAnewUnderTheNextOne) {
    for (const char name : std::string("abcdef")) bundles.Add({name}, {{"x.txt", "x"}});
    // top needs b, and b's reply stays held, so top has a dependency in flight when the loader
    // goes.
    bundles.Add("top", {{"top.txt", "top"}}, {"b"});
    BootWithManifest();
    for (const auto& [name, bytes] : bundles.Files())
        server.Serve("/Android/" + name, Reply{.body = bytes, .held = true});
    server.Serve("/Android/note", Reply{.body = "text", .held = true});
    SetGlobal("serverUrl", server.Url());
    // The loader sits on an object of its own, so that the test can destroy it and leave root for
    // the next one.
    Lua(R"lua(
        files:SetRemoteResRootPath(serverUrl)
        host = Engine.SceneObject.New("Host")
        cache:Init(host, Framework.ResourceLoadMode.RemoteAssetBundle, false)
        heard = {}
        local function note(res) heard[#heard + 1] = res.ResPath .. (res.IsSuccess and " loaded" or " failed") end
        for _, name in ipairs {"a", "b", "c", "d", "top", "e", "f"} do cache:GetResource(name, note) end
        cache:GetResource("note", note, nil, Framework.ResourceType.TEXT)
    )lua");
    RunUntil([&] { return server.Requests().size() >= 5; });
    // c is fetched out of turn: its bundle is loaded but cannot be reported before a and b. When
    // the host goes, that bundle has to be unloaded as well, hence the count of 0 below.
    server.Release("/Android/c.data");
    Lua(R"lua(
        waitUntil(function() return #Engine.AssetBundle.GetAllLoaded() == 1 end)
        -- The cache, the loader and its transfers each count on a bundle in flight, or on one queued for them.
        local a, f = cache:GetResourceNoLoadIfNotExists("a"), cache:GetResourceNoLoadIfNotExists("f")
        equal({a.RefCount, f.RefCount}, {3, 3})
        Engine.Object.Destroy(host)
        wait()
        table.sort(heard)
        equal(heard, {"a failed", "b failed", "c failed", "d failed", "e failed", "f failed", "note failed", "top failed"})
        equal({#Engine.AssetBundle.GetAllLoaded(), cache:GetResourceNoLoadIfNotExists("top")}, {0, nil})
        fails("no loader", cache.GetResource, cache, "a")
    )lua");
    // The held replies must go before the next loader asks, or its requests for the same files
    // would wait too.
    for (const auto& [name, bytes] : bundles.Files()) server.Release("/Android/" + name);
    // top can only succeed if b is loaded again as well; the failed b must not be handed out as
    // its dependency.
    Lua(R"lua(
        cache:Init(root, Framework.ResourceLoadMode.RemoteAssetBundle, false)
        local top = await(function(done) cache:GetResource("top", done) end)
        equal({top.IsSuccess, top:GetDependencies("b").IsSuccess, top.assetBundle:Contains("top.txt")}, {true, true, true})
    )lua");
    for (const char* name : {"a", "b", "c", "d", "e", "f", "top"})
        EXPECT_TRUE(Logged(fmt::format("Load bundle [{}] stopped: its loader was destroyed while it loaded", name)))
            << name;
    // top still counted on b when b failed, so destroying it is logged as an error.
    EXPECT_TRUE(TakeError("DestroyResource[resPath=b],RefCount>1."));
}

// The listener of the first bundle destroys the loaders' object; those of the others, told of their failure inside
// that, release what they hold, sweep, and try to set the cache up on the dying object.
TEST_F(ResourceCacheTest, ALoaderDestroyedInsideAListenerFailsTheRestOnce) {
    for (const char* name : {"a", "b", "c"}) bundles.Add(name, {{fmt::format("{}.txt", name), name}});
    Boot();
    ServeBundles();
    SetGlobal("serverUrl", server.Url());
    // The expected list shows one call for each of the three. Each failure listener gives back two
    // counts and sweeps while the loader is still being taken apart. Init on the dying host must
    // raise an error and leave resLoadMode as it was. Afterwards Init on root works, and b can be
    // loaded although it failed before.
    Lua(R"lua(
        local remote = Framework.ResourceLoadMode.RemoteAssetBundle
        files:SetRemoteResRootPath(serverUrl)
        local host = Engine.SceneObject.New("Host")
        cache:Init(host, remote, false)
        local heard = {}
        cache:GetResource("a", function(res)
            heard[#heard + 1] = res.ResPath .. tostring(res.IsSuccess)
            Engine.Object.DestroyImmediate(host)
        end)
        for _, name in ipairs {"b", "c"} do
            cache:GetResource(name, function(res)
                heard[#heard + 1] = res.ResPath .. tostring(res.IsSuccess)
                res:Release()
                res:Release()
                cache:DestroyUnusedResources()
                fails("being destroyed", cache.Init, cache, host, Framework.ResourceLoadMode.Direct, false)
                equal(cache.resLoadMode, remote)
            end)
        end
        waitUntil(function() return #heard == 3 end)
        wait()
        equal({heard, #Engine.AssetBundle.GetAllLoaded()}, {{"atrue", "bfalse", "cfalse"}, 0})

        cache:Init(root, remote, false)
        assert(await(function(done) cache:GetResource("b", done) end).assetBundle:Contains("b.txt"))
    )lua");
}

// A script reaches the loaders' parts as plain components: the asset loader, the loader and the transfers.
TEST_F(ResourceCacheTest, ALoaderGoesWithEitherOfItsParts) {
    bundles.Add("a", {{"a.txt", "a"}});
    Boot();
    // Destroying the second component leaves one on the object, and destroying the fourth leaves
    // two, so the parts that cannot work without the destroyed one go with it. The waiting
    // listener is told inside DestroyImmediate, with no frame between. Each pass has a host of its
    // own, since pairs gives no fixed order.
    Lua(R"lua(
        for part, left in pairs {[2] = 1, [4] = 2} do
            local host = Engine.SceneObject.New("Host")
            cache:Init(host, Framework.ResourceLoadMode.AssetBundle, false)
            local parts, heard = host:GetComponents(Engine.Component), nil
            cache:GetResource("a", function(res) heard = res end)
            Engine.Object.DestroyImmediate(parts[part])
            equal({heard.ErrorText, #host:GetComponents(Engine.Component)}, {"its loader was destroyed while it loaded", left})
            fails("no loader", cache.GetResource, cache, "a")
        end
    )lua");
}

// After a second Init, a bundle that needs one the first loader still has is reported after it, and fails with it.
TEST_F(ResourceCacheTest, ABundleWaitsForADependencyThatAnEarlierLoaderHas) {
    bundles.Add("x", {{"x.txt", "x"}}, {"d"}).Add("y", {{"y.txt", "y"}}, {"e"});
    bundles.Add("d", {{"d.txt", "d"}}).Add("e", {{"e.txt", "e"}});
    BootWithManifest();
    GoRemote();
    // Both dependencies are held, so they are still in flight at the second Init; d will then
    // succeed and e will fail.
    server.Serve("/Android/d.data", Reply{.body = bundles.Files().at("d.data"), .held = true});
    server.Serve("/Android/e.data", Reply{.status = 404, .held = true});
    Lua(R"lua(
        order = ""
        local function note(res) order = order .. res.ResPath end
        cache:GetResource("d", note)
        cache:GetResource("e", note)
        cache:Init(root, Framework.ResourceLoadMode.RemoteAssetBundle, false)
        x, y = cache:GetResource("x", note), cache:GetResource("y", note)
    )lua");
    // x and y are fetched while their dependencies are out. The 20 frames that follow give a
    // loader that did not wait for d and e time to report them too early, which the order would
    // show.
    RunUntil(
        [&] { return !server.Requests("/Android/x.data").empty() && !server.Requests("/Android/y.data").empty(); });
    Lua("wait(20)");
    server.Release("/Android/d.data");
    server.Release("/Android/e.data");
    // The order has four letters, one for each resource, with d before x and e before y. y has its
    // own file but fails, and its error names e.
    Lua(R"lua(
        waitUntil(function() return x.IsDone and y.IsDone end)
        local function before(first, second) return order:find(first) < order:find(second) end
        equal({#order, before("d", "x"), before("e", "y"), x.IsSuccess, x:GetDependencies("d").IsSuccess, y.ErrorText},
              {4, true, true, true, true, "its dependency e did not load"})
    )lua");
    for (const char* line : {"Load bundle [e] failed: HTTP status 404", "Load bundle [y] failed: its dependency e",
                             "DestroyResource[resPath=e],RefCount>1."}) {
        EXPECT_TRUE(TakeError(line)) << line;
    }
}

TEST_F(ResourceCacheTest, ListenersAreCalledInOrderEachInAGuard) {
    // The text starts with the UTF-8 byte order mark, which GetText must leave out.
    Boot({{"assets/Android/note", "\xEF\xBB\xBFhello"}});
    // With a receiver, listen gets it as its first argument and adds the text; without one the
    // resource comes first and it adds "bare". RemoveListener takes back the later of the two
    // equal registrations, so "hello" stays in front, and the error of the second listener stops
    // none behind it. The sweep spares a resource that is loading. On a loaded resource the
    // listener runs inside GetResource and its error reaches the caller. DestroyResource on a
    // retained resource only logs an error, and its text stays.
    Lua(R"lua(
        local calls, receiver, TEXT = {}, {}, Framework.ResourceType.TEXT
        local function listen(self, res) calls[#calls + 1] = self == receiver and res:GetText() or "bare" end
        local res = cache:GetResource("note", listen, receiver, TEXT)
        cache:GetResource("note", function() error("boom") end)
        cache:GetResource("note", listen)
        cache:GetResource("note", listen, receiver)
        cache:RemoveListener("note", listen, receiver)
        cache:DestroyUnusedResources()
        waitUntil(function() return res.IsDone end)
        equal({calls, res.RefCount, res.bytesUnloaded, res:GetBytes()}, {{"hello", "bare"}, 1, true})

        fails("at once", cache.GetResource, cache, "note", function() error("at once") end)
        fails("resource path", cache.GetResource, cache, nil)
        res:Retain()
        cache:DestroyResource("note")
        equal(res:GetText(), "hello")

        local dropped = cache:GetResource("other", error, Framework.ResourceType.BYTES)
        cache:DestroyResource(dropped)
        waitUntil(function() return dropped.IsDestroy end)
    )lua");
    for (const char* error : {"Resource Handle Error=====>note@", "[resPath=], resource path is empty!",
                              "DestroyResource[resPath=note],RefCount>1.", "Android/other] failed,errorMsg="}) {
        EXPECT_TRUE(TakeError(error)) << error;
    }
}

// The path is one resource, so the second kind gets the first one's: that is an error, and it says so.
TEST_F(ResourceCacheTest, AResourceAskedForAsAnotherKindIsLogged) {
    // "note" is both a text file and a bundle that a needs, so the dependency meets a resource of
    // another kind.
    bundles.Add("a", {{"a.txt", "a"}}, {"note"}).Add("note", {{"note.txt", "note"}});
    BootWithManifest({{"assets/Android/note", "text"}});
    Lua(R"lua(
        local kind = Framework.ResourceType
        local note = await(function(done) cache:GetResource("note", done, nil, kind.TEXT) end)
        equal(await(function(done) cache:GetResource("note", done) end), note)
        equal(await(function(done) cache:GetResource("note", done, nil, kind.TEXTURE) end), note)
        assert(await(function(done) cache:GetResource("a", done) end):GetDependencies("note") == note)
    )lua");
    // Kind 3 comes from the request for a texture. Kind 0 is a bundle, which is what a request
    // that names no kind asks for.
    for (const int asked : {3, 0}) {
        EXPECT_TRUE(
            TakeError(fmt::format("The resource [note] is asked for as kind {}, but it is loaded as kind 2", asked)))
            << asked;
    }
}

TEST_F(ResourceCacheTest, DependenciesComeFirstAndGoWithTheirLastUser) {
    // a needs old.data/b and c, old.data/b needs c, and d needs c. The ".data" inside a folder
    // name must not be taken for the ending of a file.
    bundles.Add("a", {}, {"old.data/b", "c"}).Add("old.data/b", {}, {"c"}).Add("c", {}).Add("d", {}, {"c"});
    BootWithManifest();
    // The cache holds one count on each resource and every user adds one: c has 4, from the cache,
    // a, old.data/b and d. The sweep takes a, then old.data/b, which only a needed. c falls to 2
    // and stays, because d was retained. The dump's pattern matches in any case, as "OLD" finds
    // old.data/b.
    Lua(R"lua(
        equal(manifest:GetAllDependencies("a.data"), {"old.data/b", "c"})
        local d = cache:GetResource("d")
        d:Retain()
        local a = await(function(done) cache:GetResource("a", done) end)
        local b, c = a:GetDependencies("old.data/b"), a:GetDependencies("c")
        equal({a.RefCount, b.RefCount, c.RefCount, b.IsSuccess}, {1, 2, 4, true})
        cache:DumpWithPattern("OLD")

        cache:DestroyUnusedResources()
        equal({a.IsDestroy, b.IsDestroy, c.IsDestroy, c.RefCount}, {true, true, false, 2})
    )lua");
    EXPECT_NE(folder.Read("data/resource.log").find("]old.data/b[refCount=2,bytesUnloaded=False]\n\r\n"),
              std::string::npos);
}

// Names in two cases pass the manifest's check and still make a loop, as a script's SetDependencies can.
TEST_F(ResourceCacheTest, BundlesThatNeedEachOtherGoTogetherOnceNothingElseHoldsThem) {
    // The names differ in case, so the manifest shows no loop, but the cache puts them in lower
    // case and x and y then need each other.
    bundles.Add("x", {}, {"Y"}).Add("y", {}, {"X", "z"}).Add("z", {}).Add("p", {}).Add("q", {});
    BootWithManifest();
    // x and y each have 2 counts, from the cache and from one another, so counts alone would never
    // let them go. The sweep has to see that nothing outside the loop holds them: one Retain on y
    // keeps x, y and z, and its Release frees the three. In the second part p's Destroy gives back
    // its count on q at once, though q still lists p until the sweep takes q too.
    Lua(R"lua(
        local x = await(function(done) cache:GetResource("x", done) end)
        local y = x:GetDependencies("y")
        local z = y:GetDependencies("z")
        equal({x.IsSuccess, y:GetDependencies("x") == x, x.RefCount, y.RefCount, z.RefCount}, {true, true, 2, 2, 2})
        y:Retain()
        cache:DestroyUnusedResources()
        equal({x.IsDestroy, y.IsDestroy, z.IsDestroy}, {false, false, false})
        y:Release()
        cache:DestroyUnusedResources()
        equal({x.IsDestroy, y.IsDestroy, z.IsDestroy}, {true, true, true})
        assert(not cache:GetResourceNoLoadIfNotExists("x") and not cache:GetResourceNoLoadIfNotExists("y"))

        local p = await(function(done) cache:GetResource("p", done) end)
        local q = await(function(done) cache:GetResource("q", done) end)
        p:SetDependencies({q})
        q:SetDependencies({p})
        p:Destroy()
        equal({q.RefCount, #q:GetDependencies(), q:GetDependencies("p") == p}, {1, 1, true})
        cache:DestroyUnusedResources()
        equal({q.IsDestroy, p.RefCount, #q:GetDependencies()}, {true, 1, 0})
    )lua");
}

// A manifest may name a bundle's own name in another case among its dependencies, or one dependency twice.
TEST_F(ResourceCacheTest, ABundleThatNeedsItselfOrOneDependencyTwiceLoadsAndGoes) {
    bundles.Add("self", {{"self.txt", "self"}}, {"SELF", "twice", "twice"}).Add("twice", {{"twice.txt", "twice"}});
    BootWithManifest();
    // The bundle must not wait for its own load. The list keeps three dependencies, and "twice"
    // has 3 counts: the cache's and one for each mention. The sweep must not take the bundle's
    // count on itself for a user, and has to give back both counts on "twice".
    Lua(R"lua(
        local self = await(function(done) cache:GetResource("self", done) end)
        local twice = self:GetDependencies("twice")
        equal({self.IsSuccess, self:GetDependencies("self") == self, #self:GetDependencies(), twice.RefCount}, {true, true, 3, 3})
        equal(await(function(done) cache:GetAssetAsync(self, done) end).text, "self")
        cache:DestroyUnusedResources()
        equal({self.IsDestroy, twice.IsDestroy, cache:GetResourceNoLoadIfNotExists("self")}, {true, true})
    )lua");
}

// A resource that is freed without having been destroyed no longer counts on those that it depended on.
TEST(Resource, OneFreedGivesBackWhatItCountedOnItsDependencies) {
    const auto dependency = std::make_shared<Resource>();
    auto dependent = std::make_shared<Resource>();
    dependent->SetDependencies({dependency, dependency});
    dependent->SetDependencies({dependency});
    EXPECT_EQ(dependency->RefCount(), 3);
    // The dependent's present list names the dependency once, so freeing it gives back one count
    // and 3 becomes 2.
    dependent.reset();
    EXPECT_EQ(dependency->RefCount(), 2);
}

TEST_F(ResourceCacheTest, ALongChainOfDependenciesLoads) {
    constexpr int kLength = 300;
    // Bundle 0 needs 1, 1 needs 2, and so on up to 300, which needs nothing: 301 bundles. With the
    // manifest's own resource that makes the 302 that are counted below.
    for (int i = 0; i < kLength; ++i) bundles.Add(std::to_string(i), {}, {std::to_string(i + 1)});
    bundles.Add(std::to_string(kLength), {});
    BootWithManifest();
    Lua("assert(await(function(done) cache:GetResource('0', done) end).IsSuccess)");
    EXPECT_EQ(ResourceCache::Instance().Count(), kLength + 2);
}

// Such a manifest is refused whole, as the packer refuses to write one, and leaves nothing behind.
TEST_F(ResourceCacheTest, AManifestWithACycleOrANameOutsideTheBundlesIsRefused) {
    // Each case lists pairs of a bundle and what it needs. The loop is reported without the way
    // into it: a, b, c, b gives "b.data needs c.data needs b.data". The explicit length of 3 keeps
    // the NUL in the last name, where a plain literal would end at "b".
    const std::vector<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> cases{
        {{{"a", "a"}}, "a cycle: a.data needs a.data"},
        {{{"a", "b"}, {"b", "c"}, {"c", "b"}}, "a cycle: b.data needs c.data needs b.data"},
        {{{"a", "/etc/passwd"}}, "\"/etc/passwd.data\" of a.data is not allowed"},
        {{{"a", "../../resources/version"}}, "\"../../resources/version.data\" of a.data is not allowed"},
        {{{"a", std::string("b\0c", 3)}}, "of a.data is not allowed"},
    };
    Boot();
    for (const auto& [dependencies, refusal] : cases) {
        Testing::BundleSet shipped;
        for (const auto& [from, to] : dependencies) shipped.Add(from, {}, {to});
        // The package is written under another name and renamed into place, so the client finds
        // either the old file or the whole new one, and a handle still open on the old one keeps
        // its contents.
        install.Write("game.apk.new", shipped.Package());
        std::rename((install / "game.apk.new").c_str(), (install / "game.apk").c_str());
        const std::string outcome = LoadManifest();
        EXPECT_NE(outcome.find(refusal), std::string::npos) << outcome;
        EXPECT_TRUE(TakeError("The main manifest main_manifest is refused: ")) << refusal;
        EXPECT_EQ(ResourceCache::Instance().Count(), 0) << refusal;
        Lua("assert(not manifest.MainManifest)");
    }
    // A sound manifest loads after the refusals, so none of them has left the cache or the
    // manifest in a state that blocks the next try.
    install.Write("game.apk.new", bundles.Add("a", {}, {"b"}).Add("b", {}).Package());
    std::rename((install / "game.apk.new").c_str(), (install / "game.apk").c_str());
    EXPECT_EQ(LoadManifest(), "ok");
    Lua("assert(await(function(done) cache:GetResource('a', done) end).IsSuccess)");
}

TEST_F(ResourceCacheTest, ABundleWhoseDependencyFailsFailsAndNamesIt) {
    bundles.Add("a", {{"a.txt", "a"}}, {"b"}).Add("b", {{"b.txt", "b"}});
    BootWithManifest({{"assets/Android/b.data", "junk"}});
    // The manager answers with a handle even for a failed bundle, and that handle contains
    // nothing. Unlike a failed load that nobody holds, a stays in the cache until the manager
    // unloads it; then b goes with it.
    Lua(R"lua(
        local handle = await(function(done) manager.LoadAssetBundleAsync("a", done) end)
        assert(not handle:Contains("a"))
        local a = cache:GetResourceNoLoadIfNotExists("a")
        equal({a.IsSuccess, a.ErrorText}, {false, "its dependency b did not load"})
        manager.UnloadAssetBundle("a")
        wait()
        assert(not cache:GetResourceNoLoadIfNotExists("a") and not cache:GetResourceNoLoadIfNotExists("b"))
    )lua");
    for (const char* line : {"Load bundle [b] failed: b is not a valid asset bundle.",
                             "Load bundle [a] failed: its dependency b did not load", "DestroyResource[resPath=a]",
                             "DestroyResource[resPath=b]"}) {
        EXPECT_TRUE(TakeError(line)) << line;
    }
    // The result is ignored, as the test does not depend on whether this line was logged.
    TakeError("b.data");
}

TEST_F(ResourceCacheTest, ACacheThatAScriptMakesCallsItsOwnListeners) {
    bundles.Add("a", {{"a.txt", "a"}});
    Boot();
    // A cache made by a script stands beside the shared instance: it has its own loader and
    // entries, so loading a into it leaves the shared cache without a.
    Lua(R"lua(
        local own = Framework.ResourceCache.New()
        own:Init(root, Framework.ResourceLoadMode.AssetBundle, false)
        local res = await(function(done) own:GetResource("a", done) end)
        assert(res.IsSuccess and own:GetResourceNoLoadIfNotExists("a") == res)
        assert(not cache:GetResourceNoLoadIfNotExists("a"))
    )lua");
}

// Bundle names are lower case, so a name in another case is the same bundle; so is its file name, which the list of all
// bundles gives, and a bundle needed by one already loaded is not loaded twice.
TEST_F(ResourceCacheTest, ABundleAskedForInMixedCaseOrByItsFileNameIsTheOneBundleOfThatName) {
    bundles.Add("ui/main", {{"ui/main.txt", "a"}}, {"ui/common"}).Add("ui/common", {{"ui/common.txt", "c"}});
    bundles.Add("x.data", {{"x.txt", "x"}});
    BootWithManifest();
    // The three spellings of ui/main lead to one resource with 2 counts, the cache's and the
    // manager's. ui/common is loaded already as a dependency, so asking the manager for it by file
    // name adds no loaded bundle. The path "x.data.data" is kept as it is, because the bundle's
    // own name ends in ".data". Unloading ui/common first does not take it from ui/main; both are
    // gone after ui/main is unloaded too.
    Lua(R"lua(
        local handle = await(function(done) manager.LoadAssetBundleAsync("UI/Main", done) end)
        local res = cache:GetResourceNoLoadIfNotExists("ui/main")
        assert(handle:Contains("ui/main.txt") and res == cache:GetResourceNoLoadIfNotExists("UI/Main"))
        equal({res.ResPath, res.RefCount, #res:GetDependencies()}, {"ui/main", 2, 1})
        assert(await(function(done) cache:GetResource("Ui/Main.DATA", done) end) == res)

        local loaded = #Engine.AssetBundle.GetAllLoaded()
        local common = await(function(done) manager.LoadAssetBundleAsync("ui/common.data", done) end)
        equal({#Engine.AssetBundle.GetAllLoaded(), common:Contains("ui/common.txt")}, {loaded, true})
        assert(res:GetDependencies("ui/common") == cache:GetResourceNoLoadIfNotExists("ui/common.data"))
        local x = await(function(done) cache:GetResource("x.data.data", done) end)
        equal({x.ResPath, x.assetBundle:Contains("x.txt")}, {"x.data.data", true})

        manager.UnloadAssetBundle("ui/common")
        manager.UnloadAssetBundle("UI/MAIN")
        wait(2)
        assert(res.IsDestroy and not cache:GetResourceNoLoadIfNotExists("ui/common"))
    )lua");
}

TEST_F(ResourceCacheTest, WithReferencingOnASingleAssetIsCachedAndAnUnneededBundleUnloaded) {
    bundles.Add("top", {{"top.txt", "top"}}, {"used"}).Add("used", {{"used.txt", "used"}});
    bundles.Add("b.txt", {{"a.txt", "first"}, {"b.txt", "named"}})
        .Add("unnamed", {{"c.txt", "first"}, {"d.txt", "last"}})
        .Add("empty", {});
    BootWithManifest();
    // No bundle needs top, so once its asset is preloaded its bundle is unloaded, and GetAsset
    // gives the cached asset even for the name "other". top needs used, so that bundle stays.
    // Without a name, the asset called like the bundle is chosen, "b.txt" in b.txt; if there is
    // none, the first one, as in unnamed. An empty bundle is answered with nil.
    Lua(R"lua(
        equal(manifest.useBundleReference, false)
        manifest:SwitchBundleReference(true)
        manifest:InitBundleReferencedCount()
        local function load(name, preload) return await(function(done) cache:GetResource(name, done, nil, 0, preload) end) end
        local function asset(res, name) return await(function(done) cache:GetAssetAsync(res, done, name) end) end

        local top, used = load("top", true), load("used")
        equal({top.AssetObject.text, top.bytesUnloaded, top:GetAsset("other").text}, {"top", true, "top"})
        equal({used:GetMainAsset().text, used.bytesUnloaded}, {"used", false})

        equal({asset(load("b.txt")).text, asset(load("b.txt"), "a.txt").text, asset(load("unnamed")).text}, {"named", "first", "first"})
        equal({load("b.txt"):GetMainAsset().text, #load("b.txt"):GetAllAssets()}, {"named", 2})
        equal({asset(load("empty")), load("empty"):GetMainAsset()}, {})
    )lua");
}

TEST_F(ResourceCacheTest, AssetRequestsRunThreeAtATimeAndAlwaysFreeTheirSlot) {
    for (const char name : std::string("abcde")) bundles.Add({name}, {{"x.txt", "x"}});
    Boot();
    // Requests for a, b and c take the three slots while d and e wait. b is destroyed while it is
    // being read and e while it waits, and both are still answered, with nothing. After one frame
    // three answers are there, after the next all five. Each answer raises an error, so a slot
    // that was freed only after a clean return would be lost and d would never start.
    Lua(R"lua(
        local loaded, answers = {}, {}
        for name in ("abcde"):gmatch(".") do loaded[#loaded + 1] = await(function(done) cache:GetResource(name, done) end) end
        for i, res in ipairs(loaded) do
            cache:GetAssetAsync(res, function(asset)
                answers[i] = asset and asset.text or "none"
                error("boom")
            end)
        end
        cache:DestroyResource("b")
        cache:DestroyResource("e")
        wait()
        equal({answers[1], answers[2], answers[3], answers[4]}, {"x", "none", "x"})
        wait()
        equal(answers, {"x", "none", "x", "x", "none"})
    )lua");
    EXPECT_TRUE(TakeError("boom"));
}

// A resource's own request for its asset is answered, with nothing, while the resource is still loading and once it
// has failed, as the cache's request is: it was never answered.
TEST_F(ResourceCacheTest, AResourcesOwnAssetRequestIsAnsweredBeforeItLoadsAndAfterItFails) {
    bundles.Add("a", {{"a.txt", "a"}}).Add("broken", {{"x.txt", "x"}});
    Boot({{"assets/Android/broken.data", "junk"}});
    // The same resource is asked twice: while it loads it answers with nothing, and once loaded it
    // gives the asset. The early request is not kept until the load ends, so it must be asked
    // again.
    Lua(R"lua(
        local answers = {}
        local function ask(res) res:GetAssetAsync(nil, nil, function(asset) answers[#answers + 1] = asset or "none" end) end
        local loading = cache:GetResource("a", nil)
        ask(loading)
        local broken = await(function(done) cache:GetResource("broken", done) end)
        ask(broken)
        waitUntil(function() return loading.IsDone end)
        ask(loading)
        wait()
        equal({answers[1], answers[2], answers[3].text}, {"none", "none", "a"})
    )lua");
    TakeError("broken");
}

// Three are being read and two wait, besides a request for a loaded resource whose asset is to be preloaded.
TEST_F(ResourceCacheTest, AssetRequestsWhoseLoaderIsDestroyedAreAnsweredWithNothing) {
    for (const char name : std::string("abcde")) bundles.Add({name}, {{"x.txt", "x"}});
    Boot();
    // The answers are compared right after DestroyImmediate, so they must be given inside it. The
    // listener for the preload is called too, as its resource did load. The count after one more
    // frame shows that no request is answered a second time.
    Lua(R"lua(
        local host = Engine.SceneObject.New("Host")
        cache:Init(host, Framework.ResourceLoadMode.AssetBundle, false)
        local loaded, answers, heard = {}, {}, nil
        for name in ("abcde"):gmatch(".") do loaded[#loaded + 1] = await(function(done) cache:GetResource(name, done) end) end
        for _, res in ipairs(loaded) do
            cache:GetAssetAsync(res, function(asset) answers[#answers + 1] = asset or "none" end)
        end
        cache:GetResource("a", function(res) heard = res end, nil, 0, true)
        Engine.Object.DestroyImmediate(host)
        equal({answers, heard.ResPath}, {{"none", "none", "none", "none", "none"}, "a"})
        wait()
        equal(#answers, 5)
    )lua");
}

// Listeners and answers that let go of what they were given, sweep the cache, or destroy the loaders' object, each
// from inside the call.
TEST_F(ResourceCacheTest, ListenersAndAnswersMaySweepOverReleaseAndDestroyTheLoaders) {
    bundles.Add("hero", {{"hero.prefab", HolderOf("skin.txt")}}, {"skin"}).Add("skin", {{"skin.txt", "green"}});
    for (const char name : std::string("abc")) bundles.Add({name}, {{"x.txt", "x"}}, {"skin"});
    BootWithManifest();
    // The listener of skin gives back more counts than it owns, so the sweep destroys skin while
    // hero, which needs it, is still loading; hero then has to fail instead of using it. In the
    // second part the first answer destroys its own resource and then the host. The other two
    // resources are retained and survive that sweep, so their "none" comes from the loader that
    // went. No answer is given twice.
    Lua(R"lua(
        local host = Engine.SceneObject.New("Host")
        cache:Init(host, Framework.ResourceLoadMode.AssetBundle, false)
        local heard = {}
        cache:GetResource("skin", function(skin)
            for _ = 1, 4 do skin:Release() end
            cache:DestroyUnusedResources()
            heard.skin = skin.IsDestroy
        end)
        cache:GetResource("hero", function(hero)
            heard.hero = hero.IsSuccess
            cache:DestroyUnusedResources()
        end, nil, 0, true)
        waitUntil(function() return heard.hero ~= nil end)
        equal(heard, {skin = true, hero = false})

        local answers, loaded = {}, {}
        for name in ("abc"):gmatch(".") do
            loaded[#loaded + 1] = await(function(done) cache:GetResource(name, done) end)
            loaded[#loaded]:Retain()
        end
        for _, res in ipairs(loaded) do
            cache:GetAssetAsync(res, function(asset)
                answers[#answers + 1] = asset and asset.text or "none"
                if #answers == 1 then
                    res:Release()
                    cache:DestroyUnusedResources()
                    Engine.Object.DestroyImmediate(host)
                end
            end)
        end
        wait(3)
        equal(answers, {"x", "none", "none"})
        fails("Init", cache.GetResource, cache, "a", function() end)
    )lua");
    EXPECT_TRUE(TakeError("Load bundle [hero] failed: its dependency skin was destroyed"));
}

TEST_F(ResourceCacheTest, TheManifestFallsBackOnItsFileAndEveryFailureIsReported) {
    // This puts a valid bundle without a manifest where the manifest should be, which is reported
    // differently from a file that cannot be read.
    Boot({{"assets/Android/main_manifest.data", Testing::BundleOf({{"x.txt", "x"}})}});
    EXPECT_EQ(LoadManifest(), "the bundle main_manifest holds no manifest");

    // With junk in its place the web request fails, and so does the second way, reading the file
    // directly; the error reported is that of the fallback.
    install.Write("game.apk.new", bundles.Package({{"assets/Android/main_manifest.data", "junk"}}));
    std::rename((install / "game.apk.new").c_str(), (install / "game.apk").c_str());
    EXPECT_TRUE(LoadManifest().ends_with("loadfromfileasync/loadfromfile failed main_manifest"));
    EXPECT_TRUE(TakeError("Load bundle [main_manifest] failed: "));
    EXPECT_TRUE(TakeError("main_manifest"));
    // Without a manifest, asking for a hash raises an error, while asking for dependencies gives
    // nil.
    Lua("fails('manifest', manifest.GetAssetBundleHash, manifest, 'a.data') equal(manifest:GetDirectDependencies('a'), "
        "nil)");

    // A bare path is nothing that a web request can read.
    install.Write("loose/main_manifest.data", bundles.Files().at("main_manifest.data"));
    // Without the file prefix the path is no URL, so the request fails at once and the manifest
    // can only come from the direct read. That rescue is logged as an error as well, although the
    // outcome is "ok".
    FileUtils::Roots().FILE_SYMBOL = "";
    FileUtils::Roots().PackageResRootPath = install / "loose/";
    EXPECT_EQ(LoadManifest(), "ok");
    EXPECT_TRUE(TakeError("loadfromfile[async] success :main_manifest"));
    EXPECT_TRUE(TakeError("Load bundle [main_manifest] failed: URL using bad/illegal format"));
    Lua("assert(manifest.MainManifest)");
}

TEST_F(ResourceCacheTest, CacheSettingsKeepTheirUnits) {
    // 36 hours are 129600 seconds, but only 1 day, because the days are whole. 8 * 1024 * 1024
    // megabytes are 8 TB, far more bytes than 32 bits can count, and the manager gives the same
    // space divided by 1024.
    Lua(R"lua(
        cache.CoraxCachingExpirationDelayInHours = 36
        equal({cache.CoraxCachingExpirationDelayInSecs, cache.CoraxCachingExpirationDelayInDays}, {129600, 1})
        cache.CoraxCachingMaximumStorageSpaceInMb = 8 * 1024 * 1024
        equal({cache.CoraxCachingUnusedSpaceInMb, manager.DefaultCacheMaximumAvailableStorageSpace()}, {8 * 1024 * 1024, 8 * 1024})
    )lua");
}

TEST_F(ResourceCacheTest, TheLoadModeIsReadFromASettingsText) {
    ResourceLoadModeParser parser;
    // An unknown key, here with a second equals sign in its value, is passed over and does not
    // disturb those after it.
    parser.Parse("resLoadMode=1;a=b=c;isLuaBundle=0;");
    EXPECT_EQ(parser.ResLoadMode(), ResourceLoadMode::AssetBundle);
    EXPECT_FALSE(parser.IsLuaBundle());
    parser.SetIsLuaBundle(true);
    // A new parser shows the values set through the first one, so the settings are shared by all
    // parsers rather than kept in each. Parsing an empty text sets the mode back to Direct.
    EXPECT_EQ(ResourceLoadModeParser().ToString(), "resLoadMode=1;isLuaBundle=1;");
    parser.Parse("");
    EXPECT_EQ(parser.ResLoadMode(), ResourceLoadMode::Direct);
}

// On the editor platform the data path is the project's "Assets" folder instead of a package file.
// The tests write their files there and call Init themselves, without Boot.
struct DirectModeTest : Testing::ContentTest {
    DirectModeTest() : ContentTest("Assets", Engine::HostPlatform::WindowsEditor) {}
};

TEST_F(DirectModeTest, TheEditorReadsTheProjectOneAssetAtATime) {
    install.Write("Assets/GameAssets/UI/Hero.prefab", HolderOf("note.txt"));
    install.Write("Assets/GameAssets/note.txt", "hello");
    // Reads happen one after another. In the first two frames missing is tried once and fails, and
    // hero has not been read; two more frames finish hero and note. withdrawn is destroyed before
    // its turn, so it is never done and its listener does not run. The asset that hero's component
    // refers to is read along with it.
    Lua(R"lua(
        cache:Init(root, Framework.ResourceLoadMode.Direct, false)
        local missing, withdrawn = cache:GetResource("missing"), cache:GetResource("withdrawn", error)
        local hero, note = cache:GetResource("UI/Hero.prefab"), cache:GetResource("note.txt", nil, nil, Framework.ResourceType.TEXT)
        cache:DestroyResource(withdrawn)
        wait(2)
        equal({missing.ErrorText, missing.TryLoadCount, hero.IsDone}, {"Load resource [Assets/GameAssets/missing] failed", 1, false})
        wait(2)
        equal({hero:GetMainAsset():GetComponent(Test.Holder).asset.text, note:GetText()}, {"hello", "hello"})
        equal({withdrawn.IsDestroy, withdrawn.IsDone}, {true, false})
    )lua");
    EXPECT_TRUE(TakeError("missing] failed"));
}

// A script that destroys a resource that waits to be read takes back its own listeners only: a part of the client
// that waits for the resource still hears it, once.
TEST_F(DirectModeTest, AWaitingReadThatAScriptDestroysIsStillHeardByTheClientsParts) {
    install.Write("Assets/GameAssets/note.txt", "hello");
    // "first" occupies the reader, so note.txt is still waiting when the script destroys it
    // further down.
    Lua("cache:Init(root, Framework.ResourceLoadMode.Direct, false) cache:GetResource('first')");
    std::vector<std::string> heard;
    ResourceCache::Instance().GetResource(
        "note.txt", Resource::Handler([&](Resource& res) { heard.push_back(res.GetText().value_or("nothing")); }),
        ResourceType::TEXT);
    // The script's listener is error itself, so a call to it would show up as an error. The C++
    // handler must hear the text once, which means that the read goes on even though the script
    // let go of it.
    Lua("cache:GetResource('note.txt', error, Framework.ResourceType.TEXT) cache:DestroyResource('note.txt') wait(6)");
    EXPECT_EQ(heard, std::vector<std::string>{"hello"});
    EXPECT_TRUE(TakeError("first] failed"));
}

// One resource is being read and one waits.
TEST_F(DirectModeTest, ReadsWhoseLoaderIsDestroyedFailAndReadAnewUnderTheNextOne) {
    install.Write("Assets/GameAssets/note.txt", "hello");
    // Both listeners are told of the failure inside DestroyImmediate, the resource being read
    // first and then the one in the queue. The new loader reads note.txt again; had the failed
    // resource stayed in the cache, the request would get that one.
    Lua(R"lua(
        local host = Engine.SceneObject.New("Host")
        cache:Init(host, Framework.ResourceLoadMode.Direct, false)
        local heard = {}
        local function note(res) heard[#heard + 1] = res.ResPath .. tostring(res.IsSuccess) end
        cache:GetResource("note.txt", note, nil, Framework.ResourceType.TEXT)
        cache:GetResource("other.txt", note, nil, Framework.ResourceType.TEXT)
        Engine.Object.DestroyImmediate(host)
        equal(heard, {"note.txtfalse", "other.txtfalse"})

        cache:Init(root, Framework.ResourceLoadMode.Direct, false)
        local note = await(function(done) cache:GetResource("note.txt", done, nil, Framework.ResourceType.TEXT) end)
        equal(note:GetText(), "hello")
    )lua");
}

}  // namespace

// A script that releases a dependency once too often lets the sweep destroy it under the bundles that need it: what
// they load afterwards misses its assets, one still loading fails, and nothing else goes wrong.
TEST_F(ResourceCacheTest, ADependencyReleasedTooOftenIsDestroyedUnderItsUsersWithoutHarm) {
    bundles.Add("hero", {{"hero.prefab", HolderOf("skin.txt")}}, {"skin"}).Add("skin", {{"skin.txt", "green"}});
    bundles.Add("late", {{"late.prefab", HolderOf("skin.txt")}}, {"skin"});
    BootWithManifest();
    // Five releases are more than skin has counts, and its count stops at 0 instead of going
    // below. hero stays, being retained, but its asset can no longer be made, so both ways to ask
    // for it give nil. late is still loading and fails. A new request for skin gets a new
    // resource, not the destroyed one. The last lines release hero too often as well, sweep twice
    // and collect garbage, so that a count or pointer left wrong would show itself here.
    Lua(R"lua(
        local hero = await(function(done) cache:GetResource("hero", done) end)
        hero:Retain()
        local skin = hero:GetDependencies("skin")
        local lateDone
        local late = cache:GetResource("late", function(res) lateDone = res end)
        for _ = 1, 5 do skin:Release() end
        cache:DestroyUnusedResources()
        equal({skin.IsDestroy, hero.IsDestroy, skin.RefCount}, {true, false, 0})
        local asset = await(function(done) cache:GetAssetAsync(hero, done) end)
        equal({asset, hero:GetMainAsset()}, {})
        waitUntil(function() return lateDone end)
        equal(lateDone == late, true)
        cache:DestroyUnusedResources()
        local again = await(function(done) cache:GetResource("hero", done) end)
        local skinAgain = await(function(done) cache:GetResource("skin", done) end)
        equal({skinAgain.IsSuccess, skinAgain ~= skin}, {true, true})
        for _ = 1, 3 do hero:Release() end
        cache:DestroyUnusedResources()
        cache:DestroyUnusedResources()
        Engine.Resources.UnloadUnusedAssets()
        wait(2)
        collectgarbage()
    )lua");
    EXPECT_TRUE(TakeError("hero.prefab: components[0].asset: there is no asset 'skin.txt'"));
    EXPECT_TRUE(TakeError("Load bundle [late] failed: its dependency skin was destroyed"));
}
