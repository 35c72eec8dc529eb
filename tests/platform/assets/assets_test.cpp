/*
 * Checks how asset bundles, their cache and manifests, scene loads and built-in resources behave
 * on sound, damaged and oversized content. Test files are given as a map of path to text, packed
 * into a bundle's bytes, and loaded under a global so that C++ and Lua can ask for the same
 * objects. A refused bundle or asset comes back as null with a logged error, which a test takes
 * with TakeError, while parsing a manifest and storing in the cache raise. The cache, the size
 * limit and the file faults are shared objects changed in place, so a fault rule is cleared before
 * the checks that touch files again.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/asset_decoders.h"
#include "platform/assets/bundle_cache.h"
#include "platform/assets/bundle_request.h"
#include "platform/assets/resources.h"
#include "platform/assets/scene_loading.h"
#include "platform/assets/text_asset.h"
#include "platform/binding/registry.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/json/json.h"
#include "support/bundles.h"
#include "support/client_test.h"
#include "support/http_server.h"
#include "support/killed_writes.h"
#include "support/mutations.h"

namespace {

using namespace Engine;
using Testing::BundleOf;

// An asset with one reference, enough to build chains, cycles and links into another bundle.
struct Link : Object {
    Handle<Object> next;
};

// Being a component, it fits in a prefab's component list but is refused as the root of an
// ".asset" file, on which the "kind" case below relies.
struct Holder : Component {
    Handle<Object> asset;
};

/// One text part for each letter of the file.
Object& DecodeLetters(AssetInput& input) {
    for (const char letter : input.Bytes()) {
        auto& part = Create<TextAsset>(std::string(1, letter));
        // The name is what a load picks a part by after the '#': the file "ab" gives the parts "a"
        // and "b", and "word.letters#B" finds the second.
        part.SetName(part.Bytes());
        input.AddPart(part);
    }
    // The main object is no TextAsset, so loading all text assets of a bundle gives the parts of
    // this file and not its root.
    return Create<Link>();
}

void Declare(Registry& registry) {
    registry.Include(Bindings::Platform);
    // The field's name also appears in the errors of content that fails to load, as in
    // "user.asset: next: ...".
    registry.Class<Link, Object>("Test.Link").Field("next", &Link::next, kScriptsAndContent);
    registry.Class<Holder, Component>("Test.Holder").Field("asset", &Holder::asset, kScriptsAndContent);
    AssetDecoders::Get().AddContainer<Link>({".letters"}, DecodeLetters);
}

std::string LinkTo(const std::string& path) {
    // LinkTo("two.asset") gives {"type": "Test.Link", "next": {"asset": "two.asset"}}. The path
    // goes in unescaped, so it must hold no quote or backslash.
    return R"({"type": "Test.Link", "next": {"asset": ")" + path + "\"}}";
}

struct AssetsTest : Testing::ClientTest {
    AssetsTest() : ClientTest(Declare) {}

    // The bundle itself must open, since the pointer is dereferenced on return. Its assets may
    // still be bad: they are decoded when asked for, not here.
    AssetBundle& Load(const char* global, const Testing::FileMap& assets) {
        AssetBundle* bundle = AssetBundle::LoadFromMemory(BundleOf(assets));
        SetGlobal(global, bundle);
        return *bundle;
    }

    /// Whether the request brought a bundle.
    bool Fetch(const std::string& url, const Hash128& version) {
        const auto request = BundleRequest::Send(url, version);
        // The request finishes over the client's frames, so these have to run before its bundle
        // can be taken.
        RunUntil([&] { return request->IsDone(); });
        return request->TakeBundle();
    }
};

TEST_F(AssetsTest, AssetsAreFoundByAnyFormOfTheirNameAndByClass) {
    // Two files share the stem "hero", so the class asked for has to decide between them. The text
    // begins with a UTF-8 byte order mark of 3 bytes, which `text` drops and `bytes` keeps: 3 + 2
    // = 5.
    Load("bundle", {{"ui/hero.prefab", "{}"}, {"ui/hero.txt", "\xEF\xBB\xBFhi"}, {"word.letters", "ab"}});
    Lua(R"lua(
        local text = bundle:LoadAsset("Assets/GameAssets/UI/Hero.txt")
        equal({text.text, #text.bytes, text.name}, {"hi", 5, "hero"})
        for _, name in ipairs {"ui/hero.txt", "ui/hero", "hero.txt", "HERO"} do equal(bundle:LoadAsset(name, Engine.TextAsset), text) end
        equal(bundle:LoadAsset("hero", Engine.SceneObject).name, "hero")
        equal({bundle:Contains("hero"), bundle:Contains("villain"), bundle:LoadAsset("hero.txt", Engine.SceneObject)}, {true, false})
        equal(bundle:LoadAsset("word.letters#B").text, "b")

        local request = bundle:LoadAllAssetsAsync(Engine.TextAsset)
        equal(request.isDone, false)
        wait()
        equal(request.allAssets, {text, bundle:LoadAsset("word#a"), bundle:LoadAsset("word#b")})
    )lua");
}

TEST_F(AssetsTest, UnloadingKeepsOrDestroysWhatWasLoaded) {
    // Handles, not pointers, are held across the unloading, since a handle to a destroyed object
    // tests false where a pointer would dangle.
    const Handle<Object> kept = Load("first", {{"a.txt", "a"}}).LoadAsset("a");
    const Handle<Object> part = Load("second", {{"b.letters", "b"}}).LoadAsset("b#b");
    // The request is made before its bundle is unloaded, and must still end, with no asset, rather
    // than stay pending. Unloading with true has to destroy the parts of a file as well as its
    // root, which is why a part is watched.
    Lua(R"lua(
        late = first:LoadAssetAsync("a")
        first:Unload(false)
        second:Unload(true)
        fails("destroyed", first.Contains, first, "a")
        wait()
        equal({late.isDone, late.asset, Engine.AssetBundle.GetAllLoaded()}, {true, nil, {}})
    )lua");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(part);
}

TEST_F(AssetsTest, AReferenceReachesIntoAnotherBundleOnceThatIsLoaded) {
    AssetBundle& user = Load("user", {{"user.asset", LinkTo("Shared/Note.txt")}});
    // One reference that leads nowhere fails the whole asset. The failure must not be remembered:
    // the same load succeeds below, once the other bundle is there.
    EXPECT_EQ(user.LoadAsset("user"), nullptr);
    EXPECT_TRUE(TakeError("user.asset: next: there is no asset 'Shared/Note.txt'"));

    AssetBundle& shared = Load("shared", {{"shared/note.txt", "n"}});
    EXPECT_EQ(user.LoadAsset<Link>("user")->next, shared.LoadAsset("note"));
}

TEST_F(AssetsTest, BadContentGivesNothingAndAnErrorThatNamesIt) {
    // The bundle opens although its assets are bad, and each case spoils one stage: the JSON
    // syntax, its nesting, a class name, a field name, the kind of the root, a reference, or a
    // manifest's hash. The 100,000 brackets must meet a bound on depth before they exhaust the
    // stack.
    Testing::FileMap assets{{"syntax.prefab", "{"},
                            {"deep.prefab", std::string(100'000, '[')},
                            {"class.prefab", R"({"components": [{"type": "Nope"}]})"},
                            {"field.asset", R"({"type": "Test.Link", "nope": 1})"},
                            {"kind.asset", R"({"type": "Test.Holder"})"},
                            {"one.asset", LinkTo("two.asset")},
                            {"two.asset", LinkTo("one.asset")},
                            {"assetbundlemanifest", R"({"bundles": {"a.data": {"hash": "../x"}}})"}};
    // The last link, chain99, names chain100, which does not exist. As the error expected is about
    // nesting, the bound on depth has to stop the load before it gets that far.
    for (int i = 0; i < 100; ++i) assets[fmt::format("chain{}.asset", i)] = LinkTo(fmt::format("chain{}.asset", i + 1));
    AssetBundle& bundle = Load("bundle", assets);

    const std::pair<const char*, const char*> cases[] = {
        {"syntax", "syntax.prefab: "},
        {"deep", "deep.prefab: "},
        {"class", "class.prefab: components[0]: unknown class 'Nope'"},
        {"field", "field.asset: nope: "},
        {"kind", "kind.asset: type: "},
        {"one", "form a cycle"},
        {"chain0", "nested too deeply"},
        {"assetbundlemanifest", "bundles.a.data: "},
    };
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(bundle.LoadAsset(name), nullptr) << name;
        // Taking the error within the loop ties it to its own case, so a message left by one name
        // cannot satisfy the check of the next.
        EXPECT_TRUE(TakeError(error)) << name;
    }
}

TEST_F(AssetsTest, ADamagedBundleIsRefusedWhole) {
    const std::string sound = BundleOf({{"a.txt", "the first asset"}, {"b.txt", "the second asset"}});
    std::string flipped = sound;
    // Turns the 's' of "second" into 'r'. This needs the text to lie readable in the bundle's
    // bytes. The other asset stays sound, yet the bundle is refused, so the damage must be found
    // on loading and not when b.txt is asked for.
    flipped[sound.find("second")] ^= 1;
    for (const std::string& bytes :
         {flipped, sound.substr(0, sound.size() / 2), std::string("not a zip"), std::string()}) {
        EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, "bad.data"), nullptr) << bytes.size();
        EXPECT_TRUE(TakeError("bad.data"));
    }
}

// A damaged bundle loads or is refused, and whatever it yields decodes or is a logged error.
TEST_F(AssetsTest, DamagedBundlesAndManifestsLoadOrRaise) {
    const Testing::FileMap assets = {{"maps/town.scene", R"({"children": [{"name": "Well"}]})"},
                                     {"hero.prefab", R"({"components": [{"type": "Test.Holder"}]})"},
                                     {"one.asset", LinkTo("two.asset")},
                                     {"two.asset", LinkTo("note.txt")},
                                     {"note.txt", "n"}};
    // "ui" and "shared" depend on each other, so the walk over a mutated manifest's dependencies
    // starts from one that already holds a cycle.
    const Testing::FileMap versions = Testing::BundleSet()
                                          .Add("base", assets)
                                          .Add("ui", assets, {"base", "shared"})
                                          .Add("shared", {}, {"ui"})
                                          .Add("ui.hd", {})
                                          .Files();
    const auto openedBundle = [&](const std::string& bytes) {
        AssetBundle* bundle = AssetBundle::LoadFromMemory(bytes, "bad.data");
        // A refusal is logged and gives null. Raising it here gives it the same form as a
        // manifest's failure, which raises by itself.
        if (!bundle) throw Error("refused: {}", TakeError("bad.data"));
        bundle->LoadAllAssets();
        // The result is ignored, because a mutated bundle may decode with or without an error.
        // Taking the error keeps it from reaching the next mutation.
        TakeError("");
        // Destroys the loaded assets too, so they do not pile up over the mutations.
        bundle->Unload(true);
    };
    const auto readManifest = [](const std::string& text) {
        const auto& manifest = Create<AssetBundleManifest>(AssetBundleManifest::ReadEntries(ParseJson(text)));
        for (const std::string& name : manifest.GetAllAssetBundlesWithVariant()) manifest.GetAllDependencies(name);
    };
    // The manifest's text is also mutated on its own, outside its archive: within the bundle, a
    // changed byte can be stopped by the entry's checksum before the parser sees it.
    const ZipReader manifestBundle = ZipReader::FromMemory(versions.at("main_manifest.data"));
    const std::string manifestText = manifestBundle.Read(manifestBundle.Entries().at(0));
    Testing::MutateEach({{"bundle", BundleOf(assets), openedBundle},
                         {"manifest bundle", versions.at("main_manifest.data"), openedBundle},
                         {"manifest", manifestText, readManifest, 0.2}},
                        300);
}

// The index of an archive is at its end, and a manifest's text closes at its end: whatever is cut is refused.
TEST_F(AssetsTest, BundlesAndManifestsCutAtEveryPointAreRefused) {
    const std::string bundle =
        BundleOf({{"hero.prefab", R"({"components": [{"type": "Test.Holder"}]})"}, {"a.txt", "a"}});
    // Runs over all proper prefixes, from no bytes to all but the last. The assertions stop at the
    // first size that fails, rather than report thousands.
    for (size_t size = 0; size < bundle.size(); ++size) {
        ASSERT_EQ(AssetBundle::LoadFromMemory(bundle.substr(0, size), "cut.data"), nullptr) << size;
        ASSERT_TRUE(TakeError("cut.data")) << size;
    }
    // The text must end with its closing brace: after trailing white space, the longest cut would
    // still be a whole manifest.
    const std::string manifest =
        R"({"bundles": {"a.data": {"hash": "0123456789abcdef0123456789abcdef", "dependencies": ["b.data"]}}})";
    for (size_t size = 0; size < manifest.size(); ++size) {
        EXPECT_THROW(AssetBundleManifest::ReadEntries(ParseJson(manifest.substr(0, size))), Error) << size;
    }
}

TEST_F(AssetsTest, AllDependenciesSurviveCyclesAndLongChains) {
    constexpr int kLength = 20'000;
    AssetBundleManifest::Entries entries;
    // The entries form a ring, 0 to 1 to 2 and on to 19,999, which leads back to 0, and each also
    // names "0" directly. A walk that recursed for each link would go 20,000 deep, and one that
    // kept no record of what it had seen would not end.
    for (int i = 0; i < kLength; ++i)
        entries[std::to_string(i)].dependencies = {std::to_string((i + 1) % kLength), "0"};
    const auto all = Create<AssetBundleManifest>(entries).GetAllDependencies("0");
    // The bundle asked about is not among its own dependencies, though the ring leads back to it:
    // 20,000 - 1 = 19,999, without duplicates.
    ASSERT_EQ(all.size(), kLength - 1);
    EXPECT_EQ(all.front(), "1");
}

TEST_F(AssetsTest, ScenesReplaceOrJoinTheOpenOnesAndAFailureChangesNothing) {
    // The field "nome" is unknown to a scene, so bad.scene fails as it is read, after its file has
    // been found.
    Load("bundle", {{"maps/town.scene", R"({"children": [{"name": "Well"}]})"},
                    {"maps/cave.scene", R"({"children": [{"name": "Bat"}]})"},
                    {"maps/bad.scene", R"({"children": [{"nome": "Bat"}]})"}});
    // "own" is the tail of "Town" and must not be taken for it. Loading Town replaces the scene
    // that holds "Old", whereas Cave joins it and leaves Town the active one. The two failed loads
    // must leave all of that as it was.
    Lua(R"lua(
        local scenes, find = Engine.SceneManager, Engine.SceneObject.Find
        Engine.SceneObject.New("Old")
        scenes.LoadScene("Town")
        scenes.LoadSceneAsync("maps/Cave.scene", Engine.LoadSceneMode.Additive)
        local bad, missing = scenes.LoadSceneAsync("bad"), scenes.LoadSceneAsync("own")
        wait()
        assert(bad.error:find("nome") and missing.error and find("Well") and find("Bat") and not find("Old"))
        equal(scenes.activeSceneName, "Town")
        scenes.UnloadSceneAsync("Cave")
        wait()
        assert(find("Well") and not find("Bat"))
    )lua");
    EXPECT_TRUE(TakeError("bad.scene") && TakeError("\"own\""));
}

/// Scene loads asked for from a load's notice, and between the frames over which those are spread, load in the order
/// asked; an asynchronous one is done only once its turn has come. A load beyond those that may wait is refused.
TEST_F(AssetsTest, SceneLoadsWaitInTheOrderAskedAndTheirNumberIsBounded) {
    Load("bundle",
         {{"first.scene", "{}"}, {"a.scene", "{}"}, {"b.scene", "{}"}, {"last.scene", "{}"}, {"later.scene", "{}"}});
    std::vector<std::string> loaded;
    // The notice below reads `asked` by reference, so the second round raises it to 300 without
    // adding another notice.
    int asked = 40, refused = 0;
    Scene::Get().sceneLoaded.Add([&](const std::string& name) {
        loaded.push_back(name);
        // The scenes asked for here send notices as well. Without this return each of them would
        // ask for more, and the queue would never empty.
        if (name != "first") return;
        for (int i = 0; i < asked; ++i) {
            // The refusal is raised to the caller inside the notice. Catching it for each load
            // lets the loop go on and count the rest.
            try {
                LoadScene(i % 2 ? "b" : "a", LoadSceneMode::Additive);
            } catch (const Error& error) {
                EXPECT_NE(std::string(error.what()).find("256 scene loads wait already"), std::string::npos);
                ++refused;
            }
        }
    });
    const auto expectInOrder = [&](int count, const std::vector<std::string>& last) {
        // A failed ASSERT returns from this lambda alone, and the test goes on. In the first round
        // the count is 1 for "first", 40 from the notice and 2 asked afterwards: 43.
        ASSERT_EQ(loaded.size(), 1 + count + last.size());
        for (int i = 0; i < count; ++i) ASSERT_EQ(loaded[i + 1], i % 2 ? "b" : "a") << i;
        EXPECT_EQ(std::vector(loaded.end() - std::ssize(last), loaded.end()), last);
    };

    LoadScene("first");
    EXPECT_LT(loaded.size(), asked + 1) << "the chain goes on in later frames";
    LoadScene("last", LoadSceneMode::Additive);
    const auto later = LoadSceneAsync("later", LoadSceneMode::Additive);
    RunFrames();
    EXPECT_FALSE(later->IsDone()) << "it waits behind those asked before it";
    RunFrames(3);
    EXPECT_TRUE(later->Succeeded());
    expectInOrder(asked, {"last", "later"});

    // None of the 40 loads of the first round was refused, so `refused` still stands at 0 and
    // needs no reset.
    loaded.clear();
    asked = 300;
    LoadScene("first");
    RunFrames(20);
    // Of the 300 loads asked for, 256 may wait and 44 are refused.
    EXPECT_EQ(refused, asked - 256);
    // No frame runs between this load and the check, so with the queue empty it has to load at
    // once. The 256 before it must be the first ones asked for, still alternating between "a" and
    // "b".
    LoadScene("last", LoadSceneMode::Additive);
    expectInOrder(256, {"last"});
}

TEST_F(AssetsTest, TheCacheServesASoundCopyAndReplacesADamagedOne) {
    Testing::HttpServer server;
    const std::string bytes = BundleOf({{"a.txt", "a"}}), url = server.Url("/a.data");
    const Hash128 version = Hash128::Of(bytes);
    server.Serve("/a.data", bytes);

    // The first fetch downloads and stores, and the second is served from the cache, so the server
    // sees one request for both.
    EXPECT_TRUE(Fetch(url, version) && Fetch(url, version));
    EXPECT_EQ(server.Requests().size(), 1);
    // A new cache object knows just what lies on disk. The address has another host and a query,
    // so a copy is found by the file's name and its version, not by the whole address.
    EXPECT_TRUE(BundleCache().IsCached("https://mirror/a.data?v=2", version)) << "a later run finds it";

    // Overwrites the stored copy in place. The next fetch must notice, log it and download again,
    // and the one after that must find the replacement: two requests in all.
    Files::Write(*BundleCache::Get().Use(url, version), "damaged");
    EXPECT_TRUE(Fetch(url, version) && Fetch(url, version));
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_TRUE(TakeError("Cannot load the bundle"));

    // The server still sends the old bytes, whose hash is not this version. The caller gets the
    // bundle, but storing it under the new version would serve old content from then on.
    const Hash128 newer = Hash128::Of("newer");
    EXPECT_TRUE(Fetch(url, newer));
    EXPECT_FALSE(BundleCache::Get().IsCached(url, newer)) << "a stale server must not poison the cache";
}

TEST_F(AssetsTest, AnUncompressedCopyHoldsOnlyWhatTheBundleHolds) {
    // A folder's bytes, which the bundle never unpacks, would take the copy far past the bundle's bound.
    constexpr std::size_t kFolderBytes = 8 << 20;
    const std::string bytes = WriteZip({{"assets/a.txt", "a"}, {"assets/x/", std::string(kFolderBytes, '\0')}});
    const Hash128 version = Hash128::Of(bytes);
    BundleCache& cache = BundleCache::Get();
    // With compression off, Store writes an unpacked copy of the archive, and the folder's entry
    // would be unpacked along with the rest.
    cache.compressionEnabled = false;
    cache.Store("a.data", version, bytes);
    const ZipReader copy = ZipReader::FromFile(*cache.Use("a.data", version));
    ASSERT_EQ(copy.Entries().size(), 1);
    EXPECT_EQ(copy.Read(copy.Entries()[0]), "a");
    // The room taken is the maximum less what is free. With the folder's bytes it would be over
    // 8,388,608.
    EXPECT_LT(cache.maximumBytes - cache.FreeBytes(), 1024);
}

/// The folder that holds the package, made before the client that runs from it.
struct PackageFolder {
    Testing::TempFolder package;
};

/// A client whose package is "game" in its folder: a folder of built-in resources, or an archive that holds them.
struct BuiltInResourcesTest : PackageFolder, Testing::ClientTest {
    // Bases are built in the order they are listed, so `package` exists when its path is passed on
    // here, and it is removed after the client is gone. With the bases swapped, the path would
    // come from a folder not yet made.
    BuiltInResourcesTest() : ClientTest(Declare, {.dataPath = package / "game"}) {}

    /// The built-in resource "big", of `size` bytes, is refused by a bound of one byte less, and loads within its size.
    void ExpectLoadsWithin(std::int64_t size) {
        // The refusal comes first on purpose: the load that follows also shows that a failed one
        // is not remembered.
        Local<BundleRequestLimits>().maxBytes = size - 1;
        EXPECT_EQ(Resources::Load("big"), nullptr);
        EXPECT_TRUE(TakeError("too large"));
        Local<BundleRequestLimits>().maxBytes = size;
        const auto* text = Resources::Load<TextAsset>("big");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::ssize(text->Bytes()), size);
    }
};

// A built-in resource is held whole as it decodes, as a bundle read from the package is, and so within the same bound,
// from the package's folder of resources or from its archive: a huge or growing file, or an entry that declared
// gigabytes, was read whole into memory.
TEST_F(BuiltInResourcesTest, AResourceOfTheFolderHoldsNoMoreThanABundle) {
    package.Write("game/Resources/big.txt", std::string(8000, 'a'));
    // The file is written when the client already runs, so the resource has to be looked up at the
    // time of the load.
    ExpectLoadsWithin(8000);
}

// The 8000 equal bytes are deflated to far fewer, so a refusal at a bound of 7999 shows that the
// unpacked size is what counts.
TEST_F(BuiltInResourcesTest, AResourceOfTheArchiveHoldsNoMoreThanABundle) {
    package.Write("game", WriteZip({{"resources/big.txt", std::string(8000, 'a')}}));
    ExpectLoadsWithin(8000);
}

// A bundle read from a file, or from an entry of the package, is held whole as a downloaded one is, and so within the
// same bound, whether it is loaded or fetched.
TEST_F(AssetsTest, ABundleReadFromAFileHoldsNoMoreThanADownloadedOne) {
    // Stored, not deflated, so that the bundle is longer than the 8000 bytes it holds, and a bound
    // of exactly its length leaves room for its content.
    const std::string bytes = WriteZip({{"assets/a.txt", std::string(8000, 'a'), false}});
    const std::string file = folder.Write("big.data", bytes);
    const std::string package = folder.Write("package.zip", WriteZip({{"assets/big.data", bytes, false}}));
    for (const std::string& address : {file, "file://" + file, "jar:file://" + package + "!/assets/big.data"}) {
        Local<BundleRequestLimits>().maxBytes = std::ssize(bytes) - 1;
        EXPECT_EQ(AssetBundle::LoadFromFile(address), nullptr) << address;
        EXPECT_TRUE(TakeError("too large")) << address;
        // A bare path is no address for a request.
        if (address != file) {
            EXPECT_FALSE(Fetch(address, {})) << address;
        }

        Local<BundleRequestLimits>().maxBytes = std::ssize(bytes);
        AssetBundle* bundle = AssetBundle::LoadFromFile(address);
        ASSERT_NE(bundle, nullptr) << address;
        bundle->Unload(true);
        if (address != file) {
            EXPECT_TRUE(Fetch(address, {})) << address;
        }
    }
}

// A copy that the cache stored unpacked may be longer than the download was, and is still what the request reads.
TEST_F(AssetsTest, AnUnpackedCopyLongerThanADownloadMayBeIsServedFromTheCache) {
    Testing::HttpServer server;
    // Deflated, the bundle stays well below the limit of 4096 set below, while its unpacked copy
    // takes more than 8000 bytes.
    const std::string bytes = WriteZip({{"assets/a.txt", std::string(8000, 'a')}}), url = server.Url("/a.data");
    server.Serve("/a.data", bytes);
    // Has to come before the first fetch, as that is the one that stores the copy.
    BundleCache::Get().compressionEnabled = false;
    Local<BundleRequestLimits>().maxBytes = 4096;
    const Hash128 version = Hash128::Of(bytes);
    EXPECT_TRUE(Fetch(url, version) && Fetch(url, version));
    // A second request would mean that the limit on downloads had been applied to the cached copy
    // and had turned it away.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(AssetsTest, EntriesWhoseNamesDifferOnlyInCaseAreRefusedFromMemoryFileAndCache) {
    // Both would be the asset "assets/a.txt": which one a load gave would depend on the order of the archive.
    const std::string bytes = WriteZip({{"assets/a.txt", "first"}, {"assets/b.txt", "b"}, {"Assets/A.TXT", "second"}});
    const std::string reason = R"(its entries "assets/a.txt" and "Assets/A.TXT" name one asset)";
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes, "twins.data"), nullptr);
    EXPECT_TRUE(TakeError(reason));
    Files::Write(folder / "twins.data", bytes);
    EXPECT_EQ(AssetBundle::LoadFromFile(folder / "twins.data"), nullptr);
    EXPECT_TRUE(TakeError(reason));

    BundleCache& cache = BundleCache::Get();
    const Hash128 version = Hash128::Of(bytes);
    // With compression on, Store keeps bytes as they come, even ones that are no archive, as the
    // tests below do. Turned off, it has to open the archive to unpack it, and so meets the two
    // names.
    cache.compressionEnabled = false;
    EXPECT_THAT([&] { cache.Store("twins.data", version, bytes); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(reason)));
    EXPECT_FALSE(cache.IsCached("twins.data", version));
}

// A store that fails at any step, as on a full disk, leaves no part of the copy to take room.
TEST_F(AssetsTest, AStoreThatFailsLeavesNoPartOfTheCopy) {
    BundleCache& cache = BundleCache::Get();
    const std::string bytes(100'000, 'x');
    const Hash128 version = Hash128::Of(bytes);
    auto& faults = Local<FileFaults>();
    // Fails the first file operation in the cache's folder, then the second, and so on. The loop
    // has no bound of its own: it ends when n exceeds the number of operations that a store makes,
    // so that the store succeeds.
    for (int n = 1;; ++n) {
        faults.FailNth(n, ENOSPC, cache.Folder());
        try {
            cache.Store("a", version, bytes);
            // If Store returns although a failure was injected, it has hidden that failure from
            // its caller.
            ASSERT_EQ(faults.Injected(), 0) << "failure " << n << " was swallowed";
            faults.SetRule({});
            break;
        } catch (const FileError&) {
            // The rule must go before the checks, whose own file operations in this folder could
            // otherwise fail.
            faults.SetRule({});
            EXPECT_FALSE(cache.IsCached("a", version)) << "failure " << n;
            EXPECT_EQ(Files::List(cache.Folder()), std::vector<std::string>{}) << "failure " << n;
        }
    }
    EXPECT_EQ(Files::Read(*cache.Use("a", version)), bytes);
}

// A store killed at any step leaves the copies of before, and nothing that the next run counts as one: a part counted
// took the room of a copy that the next store then dropped.
TEST_F(AssetsTest, AStoreKilledAtAnyStepLeavesTheNextRunItsCopiesAndTheirRoom) {
    const std::string bytes(100, 'x');
    const Hash128 version = Hash128::Of(bytes);
    BundleCache::Get().Store("a", version, bytes);
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "killed at " << n);
        // Returns false once n is past the last operation of the store, which is what ends the
        // loop.
        const bool killed = Testing::KilledAtOperation(n, [&] { BundleCache::Get().Store("b", version, bytes); });
        // A new object over the same folder stands for the next run: it has to work out from the
        // files alone what is stored.
        BundleCache next;
        next.maximumBytes = 250;
        ASSERT_TRUE(next.IsCached("a", version));
        // A store that was not killed leaves a whole "b", which rightly takes room, so the figures
        // below would no longer hold.
        if (!killed) break;
        // Of 250 bytes "a" takes 100. A leftover part of "b" counted in full would leave 50, and
        // storing "c" would then push out "a".
        EXPECT_EQ(next.FreeBytes(), 150);
        next.Store("c", version, bytes);
        EXPECT_TRUE(next.IsCached("a", version) && next.IsCached("c", version));
        // Each round has to begin with "a" alone.
        next.Remove("c", version);
    }
}

TEST_F(AssetsTest, TheCacheDropsTheLongestUnusedAndTheExpired) {
    BundleCache& cache = BundleCache::Get();
    const std::string bytes(100, 'x');
    const Hash128 version = Hash128::Of(bytes);
    cache.maximumBytes = 250;
    cache.Store("a", version, bytes);
    cache.Store("b", version, bytes);
    // Makes "b" the longest unused, although "a" was stored first. With "c" the copies would take
    // 300 of 250 bytes, so "b" goes, and 50 stay free.
    cache.Use("a", version);
    cache.Store("c", version, bytes);
    EXPECT_TRUE(cache.IsCached("a", version) && !cache.IsCached("b", version) && cache.IsCached("c", version));
    EXPECT_EQ(cache.FreeBytes(), 50);
    // The dropped copy's file must be gone too, not just its record.
    EXPECT_EQ(Files::List(cache.Folder()).size(), 2);

    // With a lifetime of zero, even the copy used a moment ago has expired.
    cache.expirationSeconds = 0;
    EXPECT_FALSE(cache.IsCached("a", version));
}

}  // namespace
