#include <gmock/gmock.h>

#include "app/bounds/bounded_row.h"
#include "app/bounds/site_row.h"
#include "content/download/download_task.h"
#include "content/http/http_connection.h"
#include "content/http/http_download.h"
#include "content/update/updating_client.h"
#include "core/logging/clogger.h"
#include "platform/archive/zip_writer.h"
#include "platform/web/http.h"
#include "platform/web/web_request.h"
#include "support/heap.h"
#include "support/nginx.h"
#include "support/paced_http_server.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Writer = PacedHttpServer::Writer;

const std::string kVersionManifest = "/manifest/game/version_v3.manifest";
const std::string kProjectManifest = "/manifest/game/project_v3.manifest";

/// `body` in one chunk, and then trailer lines without end, as fast as the client takes them.
Writer EndlessTrailers(std::string body) {
    return [body = std::move(body)](PacedHttpServer::Connection& connection) {
        const std::string line = "X-Padding: " + std::string(1000, 'p') + "\r\n";
        if (!connection.Send(fmt::format("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                                         "{:x}\r\n{}\r\n0\r\n",
                                         body.size(), body)))
            return;
        while (connection.Send(line)) {
        }
    };
}

/// A head whose lines never end.
Writer EndlessHeadLines() {
    return [](PacedHttpServer::Connection& connection) {
        const std::string line = "X-Padding: " + std::string(1000, 'p') + "\r\n";
        if (!connection.Send("HTTP/1.1 200 OK\r\n")) return;
        while (connection.Send(line)) {
        }
    };
}

/// A head that declares `length` bytes, and then nothing until the server stops.
Writer Declaring(std::int64_t length) {
    return [length](PacedHttpServer::Connection& connection) {
        if (connection.Send(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", length)))
            connection.Pause(1h);
    };
}

Writer Redirect(const std::string& location, int status = 302) {
    return [=](PacedHttpServer::Connection& connection) {
        connection.Send(fmt::format(
            "HTTP/1.1 {} Moved\r\nLocation: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, location));
    };
}

/// A site row whose steps are retries after a start at 1.0.0, each checked against the cache as it was.
class ReplyRow : public SiteRow {
public:
    /// Starts the client on a site without a version, so that its cache holds what a start at 1.0.0 leaves: the
    /// state that every later step must keep when it fails. The steps are retries from then on.
    void Start() {
        site.Serve(kVersionManifest, [](PacedHttpServer::Connection& connection) {
            connection.Send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        });
        ASSERT_EQ(client.Update(), 1);
        ASSERT_EQ(device.StoredVersion(), "1.0.0");
    }

    /// The cache's files and records, the downloads in waiting aside.
    std::map<std::string, std::string> Cache() const {
        auto files = device.Files();
        std::erase_if(files, [](const auto& file) { return file.first.starts_with("Temp"); });
        return files;
    }

    /// Runs `step` and expects it to stop at `event` within `seconds`, with the cache as it was before.
    void ExpectFailure(const std::function<int()>& step, int event, double seconds = 3) {
        const auto before = Cache();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(step(), event);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  seconds * BuildAllowance().timeFactor);
        EXPECT_TRUE(Cache() == before) << "the cache, byte for byte";
        EXPECT_EQ(device.StoredVersion(), "1.0.0");
    }

    int Retry() { return client.Retry(); }
};

/// The script requests of both classes, each of which must fail with a text that holds `expected`: the two
/// `RequestWithForm`, with a GET and with a form, an upload, and `DownLoadFile`. Then each succeeds at "/hello".
void ExpectScriptRequestsToFail(UpdatingClient& client, const std::string& root, const std::string& expected) {
    client.Lua(fmt::format("root, expected = '{}', '{}'", root, expected));
    client.Lua(R"lua(
        local small, http = Framework.HttpConnnection.Instance, Velk.HttpConnection.Instance
        local form = Engine.WebForm.New()
        form:AddField("a", "b")
        local function failed(got, text)
            equal(got[1], false)
            assert(text and text:find(expected, 1, true), string.format("%q is not in %q", expected, tostring(text)))
        end
        local got = outcomeOf(function(done) http:RequestWithForm(root .. "/hostile", nil, done, 600) end)
        failed(got, got[2])
        got = outcomeOf(function(done) small:RequestWithForm(root .. "/hostile", form, done, 600) end)
        failed(got, got[2])
        got = outcomeOf(function(done) http:Upload(root .. "/hostile", form, 600, done) end)
        failed(got, got[2])
        got = outcomeOf(function(done) http:DownLoadFile(root .. "/hostile", file, done) end)
        equal(got[2], -1)
        failed({false}, got[3])

        equal(outcomeOf(function(done) small:RequestWithForm(root .. "/hello", form, done, 600) end), {true, "world"})
        equal(outcomeOf(function(done) http:RequestWithForm(root .. "/hello", nil, textOf(done), 600) end),
              {true, "world"})
        equal(outcomeOf(function(done) http:DownLoadFile(root .. "/hello", file, done) end), {1, 1})
    )lua");
}

void PrepareScriptRequests(ReplyRow& row) {
    Engine::SceneObject::New("Http").AddComponent<Framework::HttpConnnection>();
    row.site.Serve("/hello", PacedHttpServer::Whole("world"));
    row.client.Lua(fmt::format("file = '{}'", row.device.folder.Write("downloads/file", "")));
    // The request lives only during the callback.
    row.client.Lua(
        "function textOf(done) return function(ok, error, request) done(ok, ok and request.text or error) end end");
}

/// The bytes that the allocations hold, in MiB, whether touched or not.
double AllocatedMiB() {
    return static_cast<double>(HeapBytes()) / (1024.0 * 1024.0);
}

/// A project manifest of 1.0.2 with these paths, each of 1,000 bytes, fetched from `root`.
std::string ManifestOf(const std::vector<std::string>& paths, const std::string& root) {
    std::string assets;
    for (const std::string& path : paths) {
        assets += fmt::format(R"({}{{"path":"{}","md5":"0123456789abcdef0123456789abcdef","size":1000,"ver":1}})",
                              assets.empty() ? "" : ",", path);
    }
    return fmt::format(R"({{"version":"1.0.2","appUrl":"a","packageUrl":"{}","assets":[{}]}})", root, assets);
}

/// Takes the update on a project manifest of `paths` to the failure of its first download, by when the whole list
/// is in the transfer record, and expects the memory to grow by no more than `perByte` for each byte of the manifest.
void ExpectMemoryPerManifestByte(ReplyRow& row, const std::vector<std::string>& paths, double perByte) {
    row.Publish(row.good, row.site.Url());
    const std::string manifest = ManifestOf(paths, row.site.Url("/files"));
    row.site.Serve(kProjectManifest, PacedHttpServer::Whole(manifest));
    ResetPeakMemory();
    const double start = MemoryMiB();
    EXPECT_EQ(row.Retry(), 8) << "every file is missing";
    const double manifestMiB = static_cast<double>(manifest.size()) / (1024.0 * 1024.0);
    const double grown = PeakMemoryMiB() - start;
    EXPECT_LE(grown, perByte * manifestMiB + BuildAllowance().memoryMiB) << "MiB for a manifest of " << manifestMiB;
    testing::Test::RecordProperty("memory_per_manifest_byte", std::to_string(grown / manifestMiB));
}

}  // namespace

std::vector<BoundedRow> ReplyRows() {
    return {
        {"ManifestOfManySmallAssetsInMemory",
         {.memoryMiB = 128, .seconds = 20, .ofProcessor = true},
         [] {
             ReplyRow row;
             row.Start();
             std::vector<std::string> paths;
             for (int i = 0; i < 50'000; ++i) paths.push_back(fmt::format("assets/file{:07}.data", i));
             ExpectMemoryPerManifestByte(row, paths, 12);
         }},
        {"ManifestOfLongPathsInMemory",
         {128, 20},
         [] {
             ReplyRow row;
             row.Start();
             // Each nearly as long as a path below the cache's folders may be, in parts that a file system takes.
             std::string longPath;
             while (longPath.size() < 3795) longPath += std::string(200, 'a') + "/";
             longPath.resize(3795);
             std::vector<std::string> paths;
             for (int i = 0; i < 1'000; ++i) paths.push_back(fmt::format("{:04}/{}", i, longPath));
             ExpectMemoryPerManifestByte(row, paths, 12);
         }},
        {"ManifestOfAPathLongerThanAnyFileSystemTakes",
         {64, 10},
         [] {
             ReplyRow row;
             row.Start();
             row.Publish(row.good, row.site.Url());
             const std::string manifest = ManifestOf({std::string(1 << 20, 'a')}, row.site.Url("/files"));
             row.site.Serve(kProjectManifest, PacedHttpServer::Whole(manifest));
             row.ExpectFailure([&] { return row.Retry(); }, 3);
             EXPECT_THAT(row.LastError(3), HasSubstr("is longer than 4096 bytes"));
             row.ExpectALaterGoodTry([&] { return row.Retry(); }, row.site.Url());
         }},
        {"EndlessHeadersOfManifests",
         {64, 10},
         [] {
             ReplyRow row;
             row.Start();
             row.Publish(row.good, row.site.Url());
             const std::string version = row.good.Site(row.site.Url()).at(kVersionManifest);
             row.site.Serve(kVersionManifest, EndlessTrailers(version));
             row.ExpectFailure([&] { return row.Retry(); }, 1);
             EXPECT_THAT(row.LastError(1), HasSubstr("header lines are longer than 262144 bytes"));

             row.site.Serve(kVersionManifest, PacedHttpServer::Whole(version));
             row.site.Serve(kProjectManifest, EndlessHeadLines());
             row.ExpectFailure([&] { return row.Retry(); }, 3);
             EXPECT_THAT(row.LastError(3), HasSubstr("header lines are longer than 262144 bytes"));
             row.ExpectALaterGoodTry([&] { return row.Retry(); }, row.site.Url());
         }},
        {"EndlessTrailersOfAPatch",
         {64, 10},
         [] {
             ReplyRow row;
             row.Start();
             row.Publish(row.good, row.site.Url());
             row.site.Serve("/files/patch.zip", EndlessTrailers(row.good.files[0].bytes));
             row.ExpectFailure([&] { return row.Retry(); }, 8);
             EXPECT_EQ(row.client.Eval<int>("last(8)[2]"), 5) << "a broken reply, long before a stall";
             row.ExpectALaterGoodTry([&] { return row.Retry(); }, row.site.Url());
         }},
        {"DrippingHeadOfAPatch",
         {64, 10},
         [] {
             // Never silent, and well above the trickle floor, yet its head would take minutes.
             ReplyRow row;
             row.Start();
             row.Publish(row.good, row.site.Url());
             Engine::Local<Framework::Download::DownloadTiming>().timeout = 300ms;
             row.site.Serve("/files/patch.zip", [](PacedHttpServer::Connection& connection) {
                 if (!connection.Send("HTTP/1.1 206 Partial Content\r\n")) return;
                 while (connection.Send("X-Padding: " + std::string(400, 'p') + "\r\n") && connection.Pause(50ms)) {
                 }
             });
             row.ExpectFailure([&] { return row.Retry(); }, 8);
             EXPECT_EQ(row.client.Eval<int>("last(8)[2]"), 5) << "a time-out";
             Engine::Local<Framework::Download::DownloadTiming>() = {};
             row.ExpectALaterGoodTry([&] { return row.Retry(); }, row.site.Url());
         }},
        {"EndlessTrailersOfScriptReplies",
         {64, 10},
         [] {
             ReplyRow row;
             PrepareScriptRequests(row);
             row.site.Serve("/hostile", EndlessTrailers("world"));
             ExpectScriptRequestsToFail(row.client, row.site.Url(), "header lines are longer than 262144 bytes");
         }},
        {"UnaskedProtocolSwitchOfScriptReplies",
         {64, 10},
         [] {
             // What follows the switch, a whole reply here, would be the body of a success.
             ReplyRow row;
             PrepareScriptRequests(row);
             row.site.Serve("/hostile", [](PacedHttpServer::Connection& connection) {
                 connection.Send(
                     "HTTP/1.1 101 Switching Protocols\r\nUpgrade: other\r\nConnection: upgrade\r\n\r\n"
                     "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nworld");
             });
             ExpectScriptRequestsToFail(row.client, row.site.Url(), "switched to a protocol that was not asked for");
         }},
        {"TricklingScriptRequests",
         {64, 10},
         [] {
             ReplyRow row;
             PrepareScriptRequests(row);
             // A byte every 50 ms: never silent for a spell, yet far below the floor in each.
             Engine::Local<Engine::WebLimits>().stallTimeout = 300ms;
             row.site.Serve("/hostile", PacedHttpServer::Trickle(std::string(10'000, 'x'), 1, 50ms));
             row.client.Lua(R"lua(
                 local small, http = Framework.HttpConnnection.Instance, Velk.HttpConnection.Instance
                 local form = Engine.WebForm.New()
                 form:AddField("a", "b")
                 local got = outcomeOf(function(done) http:RequestWithForm(site .. "/hostile", nil, done, 600) end)
                 equal({got[1], got[2]:find("fewer than 1024 bytes", 1, true) ~= nil}, {false, true})
                 got = outcomeOf(function(done) small:RequestWithForm(site .. "/hostile", form, done, 600) end)
                 equal({got[1], got[2]:find("fewer than 1024 bytes", 1, true) ~= nil}, {false, true})
                 equal(outcomeOf(function(done) small:RequestWithForm(site .. "/hello", form, done, 600) end),
                       {true, "world"})
             )lua");
         }},
        {"LengthsPastTheirBounds",
         {64, 10},
         [] {
             ReplyRow row;
             row.Start();
             row.Publish(row.good, row.site.Url());
             row.site.Serve(kVersionManifest, Declaring(std::int64_t{1} << 40));
             row.ExpectFailure([&] { return row.Retry(); }, 1);
             EXPECT_THAT(row.LastError(1), HasSubstr("the reply is longer than 16777216 bytes"));

             row.Publish(row.good, row.site.Url());
             row.site.Serve("/files/video.mp4", Declaring(100'001));
             row.ExpectFailure([&] { return row.Retry(); }, 8);
             EXPECT_EQ(row.client.Eval<int>("last(8)[2]"), 1) << "a wrong length";
             row.ExpectALaterGoodTry([&] { return row.Retry(); }, row.site.Url());

             // Within its bound, a declared length sets aside little before its bytes come.
             row.site.Serve("/held", Declaring(60 << 20));
             const double before = AllocatedMiB();
             const auto request = Engine::WebRequest::Send(row.site.Url("/held"));
             row.client.RunUntil([&] { return row.site.RequestsFor("/held") == 1; });
             row.client.RunFrames(10);
             EXPECT_LT(AllocatedMiB() - before, 8) << "MiB set aside for a reply that declares 60 MiB";
         }},
        {"ScriptLengthsPastTheirBounds",
         {64, 10},
         [] {
             ReplyRow row;
             PrepareScriptRequests(row);
             Engine::Local<Velk::HttpDownloadLimits>().maxFileBytes = 1 << 20;
             row.site.Serve("/hostile", Declaring(std::int64_t{1} << 40));
             const auto start = std::chrono::steady_clock::now();
             ExpectScriptRequestsToFail(row.client, row.site.Url(), "longer than");
             EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                       3 * BuildAllowance().timeFactor);
         }},
        {"HttpsUpdateRedirectedToPlainHttp",
         {64, 20},
         [] {
             ReplyRow row;
             const Nginx front = Nginx::HttpsFrontOf(row.site.Url());
             row.client.Lua(fmt::format(R"lua(
                 function start() helper:StartUpdate('{}', "game", 2, "my store", 100, "com.example.game", "ad") end
             )lua",
                                        front.Url()));
             row.Start();
             row.Publish(row.good, front.Url());
             const std::string plain = row.site.Url("/plain");
             row.site.Serve("/plain", PacedHttpServer::Whole("{}"));
             row.site.Serve(kVersionManifest, Redirect(plain));
             row.ExpectFailure([&] { return row.Retry(); }, 1);
             EXPECT_EQ(row.LastError(1), "refused a redirect away from https");

             // A relative redirect keeps to https; the absolute one after it does not.
             row.Publish(row.good, front.Url());
             row.site.Serve(kProjectManifest, Redirect("/hop", 301));
             row.site.Serve("/hop", Redirect(plain, 307));
             row.ExpectFailure([&] { return row.Retry(); }, 3);

             row.Publish(row.good, front.Url());
             row.site.Serve("/files/patch.zip", Redirect(plain + "/patch.zip"));
             row.site.Serve("/plain/patch.zip", PacedHttpServer::Whole(row.good.files[0].bytes));
             row.ExpectFailure([&] { return row.Retry(); }, 8);
             EXPECT_EQ(row.client.Eval<int>("last(8)[2]"), 3) << "as a refused connection";
             EXPECT_EQ(row.site.RequestsFor("/plain/patch.zip"), 0);
             row.ExpectALaterGoodTry([&] { return row.Retry(); }, front.Url());
         }},
        {"HttpsScriptRequestsRedirectedToPlainHttp",
         {64, 20},
         [] {
             ReplyRow row;
             PrepareScriptRequests(row);
             const Nginx front = Nginx::HttpsFrontOf(row.site.Url());
             row.site.Serve("/hostile", Redirect("/hop", 303));
             row.site.Serve("/hop", Redirect(row.site.Url("/hello"), 308));
             ExpectScriptRequestsToFail(row.client, front.Url(), "refused a redirect away from https");
             EXPECT_EQ(row.site.RequestsFor("/hello"), 4) << "only the good tries, which went over https";
             // Plain http follows a redirect to plain http as before.
             row.site.Serve("/hostile", Redirect(row.site.Url("/hello")));
             row.client.Lua(R"lua(
                 local http = Velk.HttpConnection.Instance
                 equal(outcomeOf(function(done) http:RequestWithForm(site .. "/hostile", nil, textOf(done), 600) end),
                       {true, "world"})
             )lua");
         }},
    };
}

}  // namespace Testing
