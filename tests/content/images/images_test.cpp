/*
 * Checks pictures that come over HTTP from a local server that can fail once, hold a reply back or
 * trickle it. DynImageTest drives an image cache that sits on the resource cache, from Lua;
 * WwwImageTest drives a cache keyed by URL, and the component that shows its pictures, from C++.
 * The tests run frames until a state is reached, and count seconds only where a retry interval is
 * checked. Pictures are told apart by their size.
 */
#include <algorithm>

#include "content/images/image_www.h"
#include "content/resources/content_test.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphics/image.h"
#include "platform/web/http.h"
#include "support/paced_http_server.h"

namespace {

using namespace Engine;
using namespace Framework;

std::string Png(int width, int height) {
    return Bitmap(width, height, PixelFormat::Rgba32).EncodePng();
}

// Boot has to come first, as it writes the package and starts the bundle manager; GoRemote then
// points the resource cache at the server. A script's "wide.png" is therefore fetched from
// "/Android/wide.png".
struct DynImageTest : Testing::ContentTest {
    DynImageTest() {
        Boot();
        GoRemote();
        server.Serve("/Android/wide.png", Png(4, 2));
        server.Serve("/Android/tall.png", Png(2, 4));
        Lua(R"lua(
            images = Framework.DynImageCache.Instance
            function newImage() return Engine.SceneObject.New("Icon"):AddComponent(Engine.Image) end
        )lua");
    }
};

TEST_F(DynImageTest, TwoImagesShareOneFetchUntilNeitherUsesIt) {
    // Both images wait on one load and each gets its callback, so sizes holds "4x2" twice; the
    // repeated request of second keeps its first callback. A sweep neither cancels a load that
    // images wait for nor frees a picture that second still shows. Once second is destroyed and a
    // frame has passed, the sweep destroys the resource.
    Lua(R"lua(
        local first, second, sizes = newImage(), newImage(), {}
        local function note(width, height) sizes[#sizes + 1] = width .. "x" .. height end
        images:SetImage(first, "wide.png", note)
        images:SetImage(second, "wide.png", note)
        images:SetImage(second, "wide.png", error)
        images:ReleaseAllUnused()
        equal(first.enabled, false)
        waitUntil(function() return first.enabled end)
        equal({sizes, second.sprite}, {{"4x2", "4x2"}, first.sprite})

        local res = cache:GetResourceNoLoadIfNotExists("wide.png")
        local function sweep() images:ReleaseAllUnused() cache:DestroyUnusedResources() end
        images:SetImage(first, "")
        sweep()
        equal({first.enabled, first.sprite, res.IsDestroy}, {false, nil, false})
        Engine.Object.Destroy(second)
        wait()
        sweep()
        assert(res.IsDestroy)
    )lua");
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(DynImageTest, ACallbackMayChangeTheImagesThatStillWait) {
    // Four images wait for wide.png when the callback of the first runs. It sends first and moved
    // to tall.png, of width 2, and destroys doomed, so no "stale" callback may run for the old
    // picture. The error raised at its end must not keep last from its own callback, which gets 4.
    Lua(R"lua(
        local first, moved, doomed, last, calls = newImage(), newImage(), newImage(), newImage(), {}
        local function note(name) return function(width) calls[name] = width end end
        images:SetImage(first, "wide.png", function()
            images:SetImage(first, "tall.png", note("first"))
            images:SetImage(moved, "tall.png", note("moved"))
            Engine.Object.DestroyImmediate(doomed)
            images:ReleaseAllUnused()
            error("boom")
        end)
        for _, image in ipairs {moved, doomed} do images:SetImage(image, "wide.png", note("stale")) end
        images:SetImage(last, "wide.png", note("last"))
        waitUntil(function() return calls.moved end)
        equal(calls, {first = 2, moved = 2, last = 4})
    )lua");
    EXPECT_TRUE(TakeError("boom"));
}

TEST_F(DynImageTest, AFailedPictureIsAskedForAgainOnlyOnceItHasBeenReleased) {
    server.ServeOnce("/Android/wide.png", {.body = "not a picture"});
    // After the failure the resource is gone from the resource cache, yet the image cache
    // remembers it: setting second starts no load and leaves it disabled. Clearing both images and
    // sweeping drops that memory, and the next request gets the real picture, as ServeOnce spoils
    // one reply only.
    Lua(R"lua(
        local first, second = newImage(), newImage()
        images:SetImage(first, "wide.png", error)
        waitUntil(function() return not cache:GetResourceNoLoadIfNotExists("wide.png") end)
        images:SetImage(second, "wide.png", error)
        equal({second.enabled, cache:GetResourceNoLoadIfNotExists("wide.png")}, {false})

        images:ClearImage(first)
        images:ClearImage(second)
        images:ReleaseAllUnused()
        equal(await(function(done) images:SetImage(first, "wide.png", done) end), 4)
    )lua");
    EXPECT_TRUE(TakeError("wide.png] failed"));
}

TEST_F(DynImageTest, TheComponentsReportTheSizeAndLetGoWhenDestroyed) {
    // The wrap mode is set before there is a picture and must still reach its texture. An empty
    // name leaves the background's picture and bgUrl as they were. The second component finds
    // tall.png loaded, so its callback runs inside SetImage, without a wait.
    Lua(R"lua(
        local image, receiver = newImage(), {}
        image.transform:SetParent(root.transform)
        local background = Framework.ImageBigBG.GetFrom(root, "Icon")
        equal({background.image, Framework.ImageDynIcon.GetFrom(root, "Nothing")}, {image})
        background:SetWrapMode(Engine.TextureWrapMode.Clamp)
        equal({await(function(done) background:SetImage("tall.png", done, receiver) end)}, {receiver, 2, 4})
        background:SetImage("")
        equal({background.bgUrl, image.sprite.texture.wrapMode}, {"tall.png", Engine.TextureWrapMode.Clamp})

        local width
        Framework.ImageDynIcon.Get(newImage().gameObject):SetImage("tall.png", function(loaded) width = loaded end)
        equal(width, 2)
        Engine.Object.DestroyImmediate(background)
        equal({image.enabled, image.sprite}, {false})
    )lua");
}

struct WwwImageTest : Testing::ContentTest {
    WWWImageCache& cache = root->AddComponent<WWWImageCache>();
};

TEST_F(WwwImageTest, ThreeLoadAtATimeAndEachUrlOnce) {
    std::string order;
    std::vector<WWWImageCache::Entry> entries;
    for (const char name : std::string("abcdea")) {
        server.Serve({'/', name}, Testing::Reply{.body = Png(1, 1), .held = true});
        // The handler takes name by value, since the loop variable is gone by the time a load
        // ends. Entries 0 and 5 are both for "/a".
        entries.push_back(
            cache.GetResource(server.Url(std::string{'/', name}), [&, name](WWWImageResource&) { order += name; }));
    }
    // With three slots, a, b and c are loading while d waits. Destroying b in flight silences its
    // listener, though the entry still becomes done; destroying d in the queue means that it is
    // not requested.
    EXPECT_TRUE(cache.IsLoading(*entries[2]) && !cache.IsLoading(*entries[3]));
    cache.DestroyResource(*entries[1]);
    cache.DestroyResource(*entries[3]);

    for (const int i : {0, 1, 4, 2}) {
        server.Release({'/', static_cast<char>('a' + i)});
        RunUntil([&] { return entries[i]->IsDone; });
    }
    // The letter a appears twice for its two listeners, b is silent, and e comes before c because
    // it was released first. The four requests are a, b, c and e.
    EXPECT_EQ(order, "aaec");
    EXPECT_EQ(server.Requests().size(), 4);

    entries[0]->Retain();
    cache.DestroyUnusedResources();
    EXPECT_TRUE(entries[0]->tex2D && !entries[1]->tex2D);
}

// Others wait on its loads, so hiding its object must not stall them.
TEST_F(WwwImageTest, LoadsGoOnWhileTheCachesObjectIsInactive) {
    // The held reply keeps this load in flight while the object is made inactive; the second load
    // is asked for only after that.
    server.Serve("/a", Testing::Reply{.body = Png(1, 1), .held = true});
    server.Serve("/b", Png(1, 1));
    const auto first = cache.GetResource(server.Url("/a"), nullptr);
    root->SetActive(false);
    const auto second = cache.GetResource(server.Url("/b"), nullptr);
    server.Release("/a");
    RunUntil([&] { return first->IsDone && second->IsDone; });
    EXPECT_TRUE(first->IsSuccess() && second->IsSuccess());
}

TEST_F(WwwImageTest, AnImageTriesAgainAfterFiveSeconds) {
    server.ServeOnce("/face", {.status = 503});
    server.Serve("/face", Png(4, 2));
    auto& image = SceneObject::New().AddComponent<Image>();
    ImageWWW& face = ImageWWW::Get(image.GetSceneObject());
    int shown = 0;
    face.SetImage(server.Url("/face"), [&] { ++shown; });
    RunUntil([&] { return TakeError("Load www image"); });

    // The failure was seen just before, so 4.9 seconds later there must still be one request and a
    // free loader; 0.2 seconds more pass the five-second mark.
    RunSeconds(4.9f);
    EXPECT_TRUE(cache.HasIdleLoader() && server.Requests().size() == 1);
    RunSeconds(0.2f);
    RunUntil([&] { return shown == 1; });
    EXPECT_EQ(image.GetSprite()->GetRect().width, 4);

    face.ClearImage();
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(cache.GetResource(server.Url("/face"), nullptr)->RefCount(), 1);
}

// A server that trickles just fast enough never stalls, yet must not hold the three loads for good.
TEST_F(WwwImageTest, ALoadThatTricklesForeverEndsAtItsDeadline) {
    using namespace std::chrono_literals;
    // The stall limits are set so that the trickle satisfies them, which leaves the 500 ms
    // deadline to end the slow loads.
    Local<WebLimits>().stallTimeout = 200ms;
    Local<WebLimits>().minBytesPerStall = 10;
    Local<WwwImageLimits>().loadDeadline = 500ms;
    Testing::PacedHttpServer paced;
    paced.Serve("/slow", Testing::PacedHttpServer::Trickle(std::string(1 << 20, 'x'), 100, 20ms));
    std::vector<WWWImageCache::Entry> slow;
    // The queries make three different URLs; a single one would share an entry and take up only
    // one slot.
    for (const char* query : {"?1", "?2", "?3"}) slow.push_back(cache.GetResource(paced.Url("/slow") + query, nullptr));
    server.Serve("/fast", Png(1, 1));
    const auto fast = cache.GetResource(server.Url("/fast"), nullptr);
    const auto start = std::chrono::steady_clock::now();
    // The fast load takes the slot of the first slow one to end; the other two end at about the same time.
    RunUntil(
        [&] { return fast->IsDone && std::ranges::all_of(slow, [](const auto& entry) { return entry->IsDone; }); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(fast->IsSuccess());
    for (const auto& entry : slow) EXPECT_TRUE(entry->IsDone && !entry->IsSuccess()) << entry->ErrorText;
    EXPECT_TRUE(TakeError("Load www image"));
}

// A listener that asks again for a URL whose load has just failed gets a new load, not the failed entry at once, which
// would call it again from within itself.
TEST_F(WwwImageTest, AListenerThatAsksAgainForAFailedUrlGetsANewLoad) {
    server.ServeOnce("/face", {.status = 503});
    server.Serve("/face", Png(4, 2));
    const std::string url = server.Url("/face");
    int depth = 0, calls = 0;
    WWWImageCache::Entry retried;
    WWWImageCache::LoadHandler retry = [&](WWWImageResource& res) {
        ++calls;
        EXPECT_EQ(depth, 0) << "called from within itself";
        // A depth other than 0 on entry means that GetResource called the listener before it
        // returned. The limit of ten calls below ends such a chain, so that the test fails instead
        // of recursing without end.
        const int outer = std::exchange(depth, depth + 1);
        if (!res.IsSuccess() && calls < 10) retried = cache.GetResource(url, retry);
        depth = outer;
    };
    const auto failed = cache.GetResource(url, retry);
    RunUntil([&] { return retried && retried->IsDone; });
    EXPECT_TRUE(retried->IsSuccess() && retried != failed);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(cache.GetResource(url, nullptr), retried) << "the new entry is the URL's";
    EXPECT_TRUE(TakeError("Load www image"));
}

// An earlier listener of the same load may sweep the entries that nobody keeps, this one among them, before the image
// has kept it.
TEST_F(WwwImageTest, AnImageWhoseLoadIsSweptBeforeItIsShownLoadsItAgain) {
    server.Serve("/face", Png(4, 2));
    const std::string url = server.Url("/face");
    bool swept = false;
    // This listener is registered before the image's, so it runs first and sweeps the entry while
    // nothing has retained it.
    cache.GetResource(url, [&](WWWImageResource&) {
        cache.DestroyUnusedResources();
        swept = true;
    });
    auto& image = SceneObject::New().AddComponent<Image>();
    bool shown = false;
    ImageWWW::Get(image.GetSceneObject()).SetImage(url, [&] { shown = true; });
    RunUntil([&] { return swept; });
    RunSeconds(ImageWWW::kRetrySeconds + 0.1f);
    RunUntil([&] { return shown; });
    EXPECT_EQ(image.GetSprite()->GetRect().width, 4);
}

// A cache that goes while it loads tells those who wait that their loads failed, so that an image tries again, with
// the next cache, where it waited for good.
TEST_F(WwwImageTest, AnImageWhoseCacheGoesMidLoadTriesAgainWithTheNext) {
    server.ServeOnce("/face", Testing::Reply{.body = Png(4, 2), .held = true});
    server.Serve("/face", Png(4, 2));
    auto& image = SceneObject::New().AddComponent<Image>();
    bool shown = false;
    ImageWWW::Get(image.GetSceneObject()).SetImage(server.Url("/face"), [&] { shown = true; });
    // The first request must have reached the server before the cache goes, or the held reply
    // would be left for the retry.
    server.AwaitRequests("/face");
    // The fixture's cache reference dangles from here on, so the rest of the test must not use it.
    DestroyImmediate(&cache);
    root->AddComponent<WWWImageCache>();
    RunSeconds(ImageWWW::kRetrySeconds + 0.1f);
    ASSERT_TRUE(server.AwaitRequests("/face", 2)) << "the image never asked again";
    RunUntil([&] { return shown; });
    EXPECT_EQ(image.GetSprite()->GetRect().width, 4);
    server.Release("/face");
}

}  // namespace
