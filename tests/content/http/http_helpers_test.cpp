#include <filesystem>
#include <map>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "content/bindings.h"
#include "content/download/breakpoint_transfer_mgr.h"
#include "content/download/download_thread.h"
#include "content/download/resumable_fetch.h"
#include "content/http/http_connection.h"
#include "content/http/http_download.h"
#include "platform/crypto/md5.h"
#include "platform/files/file.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "support/client_test.h"
#include "support/http_server.h"
#include "support/paced_http_server.h"
#include "support/update_site.h"

namespace {

using Testing::Reply;

class HttpHelpers : public Testing::ClientTest {
protected:
    HttpHelpers() : ClientTest(Bindings::Content) {
        Engine::SceneObject::New("Startup").AddComponent<Framework::HttpConnnection>();
        SetGlobal("site", server.Url());
        SetGlobal("file", folder / "file");
        Lua(R"lua(
            small, http = Framework.HttpConnnection.Instance, Velk.HttpConnection.Instance
        )lua");
    }

    Testing::HttpServer server;
    const std::string content = Testing::NoiseBytes(3000);
};

TEST_F(HttpHelpers, RequestsReportTheTextOrTheError) {
    server.Serve("/hello", "world");
    Lua(R"lua(
        local form = Engine.WebForm.New()
        form:AddField("level", 3)
        equal(outcomeOf(function(done) small:RequestWithForm(site .. "/hello", form, done, 10) end), {true, "world"})
        equal(outcomeOf(function(done) small:RequestWithForm(site .. "/no", nil, done, 10) end), {false, "HTTP status 404"})

        local kept
        equal(outcomeOf(function(done)
            http:RequestWithForm(site .. "/hello", nil, function(success, text, request)
                kept = request
                done(success, text == nil, request.text, request.responseCode)
            end, 10)
        end), {true, true, "world", 200})
        fails("disposed", function() return kept.text end)
    )lua");
    const auto requests = server.Requests("/hello");
    EXPECT_EQ(std::tie(requests.at(0).method, requests.at(0).body, requests.at(1).method),
              std::tuple("POST", "level=3", "GET"));
}

TEST_F(HttpHelpers, TheTimeOutCountsGameTime) {
    server.Serve("/silent", Reply{.held = true});
    RunFrames(1, 0.25f);
    Lua("small:RequestWithForm(site .. '/silent', nil, function(...) outcome = {...} end, 1)");
    Lua("Engine.Time.timeScale = 0");
    RunFrames(20, 0.25f);
    Lua("Engine.Time.timeScale = 1");
    RunFrames(4, 0.25f);
    Lua("equal(outcome, nil)");
    RunFrames(1, 0.25f);
    Lua("equal(outcome, {false, 'timeout'})");
}

TEST_F(HttpHelpers, AnUploadArrivesWithItsHeaderAndFields) {
    server.Serve("/upload", "stored");
    Lua(R"lua(
        equal(outcomeOf(function(done) http:Upload(site .. "/upload", "a\0b", "K", "T", 10, done) end), {true, "stored"})
        equal(outcomeOf(function(done) http:Upload(site .. "/no", Engine.WebForm.New(), 10, done) end)[1], false)
    )lua");
    const auto request = server.Requests("/upload").at(0);
    EXPECT_EQ(request.Header("upload"), "1");
    std::size_t at = 0;
    using namespace std::string_literals;
    for (const std::string& part : {"name=\"file\""s, "\r\n\r\na\0b\r\n"s, "name=\"key\""s, "\r\n\r\nK\r\n"s,
                                    "name=\"token\""s, "\r\n\r\nT\r\n"s}) {
        ASSERT_NE(at = request.body.find(part, at), std::string::npos) << part;
    }
}

TEST_F(HttpHelpers, ADownloadEndsWithExactlyTheServersFileOrFails) {
    struct Case {
        const char* name;
        std::string onDisk;
        Reply reply;
        const char* range;  // Null when the file is not asked for.
        int status;
    };
    const Case cases[] = {
        {"fresh", "", {content}, "bytes=0-", 1},
        {"resumed", content.substr(0, 1000), {content}, "bytes=1000-", 1},
        {"complete", content, {content}, nullptr, 1},
        {"too long on disk", content + "x", {content}, "bytes=0-", 1},
        {"range ignored", content.substr(0, 1000), {.body = content, .honorsRange = false}, "bytes=1000-", 1},
        {"no length", "stale", {.body = content, .declaresLength = false}, "bytes=0-", 1},
        {"one byte short", "", {.body = content, .cutAfter = 2999}, "bytes=0-", -1},
        {"missing", "", {.status = 404}, nullptr, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = "/" + std::string(test.name);
        server.Serve(path, test.reply);
        folder.Write("file", test.onDisk);
        SetGlobal("path", path);
        Lua("outcome = outcomeOf(function(done) http:DownLoadFile(site .. path, file, done) end)");

        EXPECT_EQ(Eval<int>("outcome[2]"), test.status);
        EXPECT_EQ(Eval<bool>("outcome[1] == 1 and outcome[3] == nil"), test.status == 1);
        EXPECT_EQ(folder.Read("file") == content, test.status == 1);
        EXPECT_EQ(server.Requests(path).back().Header("range"), test.range ? test.range : "");
    }
}

// Only a whole file's reply gives its length: one of no content, or a redirect that names no address, is no file of
// none, and leaves the file as it was.
TEST_F(HttpHelpers, ADownloadAnsweredWithoutAFileFailsAndKeepsTheFile) {
    for (const int status : {204, 302, 304}) {
        SCOPED_TRACE(status);
        server.Serve("/nothing", Reply{.status = status});
        folder.Write("file", "kept");
        Lua(R"lua(
            local got = outcomeOf(function(done) http:DownLoadFile(site .. "/nothing", file, done) end)
            equal(got[2], -1)
            equal(Velk.HTTPDownLoad.New(site .. "/nothing", file, 300):GetDownLoadFileSize(), -1)
        )lua");
        EXPECT_EQ(folder.Read("file"), "kept");
    }
}

// A file past the bound fails, declared or not, and leaves no bytes behind; one at the bound arrives whole.
TEST_F(HttpHelpers, ADownloadLongerThanItsBoundFailsAndLeavesAnEmptyFile) {
    Engine::Local<Velk::HttpDownloadLimits>().maxFileBytes = 2999;
    server.Serve("/declared", content);
    server.Serve("/undeclared", Reply{.body = content, .declaresLength = false});
    Lua(R"lua(
        for _, path in ipairs {"/declared", "/undeclared"} do
            equal(outcomeOf(function(done) http:DownLoadFile(site .. path, file, done) end),
                  {0, -1, "the file is longer than 2999 bytes"})
        end
    )lua");
    EXPECT_EQ(folder.Read("file"), "");
    EXPECT_EQ(server.Requests("/declared").size(), 1u) << "only the length was asked for";

    Engine::Local<Velk::HttpDownloadLimits>().maxFileBytes = 3000;
    Lua("equal(outcomeOf(function(done) http:DownLoadFile(site .. '/undeclared', file, done) end), {1, 1})");
    EXPECT_EQ(folder.Read("file"), content);
}

// Without a length no try resumes, so the file is replaced whole or kept as it was: a stall, a body past the bound.
TEST_F(HttpHelpers, ADownloadOfNoLengthReplacesTheFileWholeOrNotAtAll) {
    using namespace std::chrono_literals;
    Testing::PacedHttpServer paced;
    paced.Serve("/stalls", [](Testing::PacedHttpServer::Connection& connection) {
        if (connection.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n"))
            connection.Pause(1h);
    });
    server.Serve("/long", Reply{.body = content, .declaresLength = false});
    SetGlobal("stalls", paced.Url("/stalls"));
    Engine::Local<Velk::HttpDownloadLimits>().maxFileBytes = 2999;
    folder.Write("file", "old");
    Lua(R"lua(
        for _, address in ipairs {stalls, site .. "/long"} do
            local download = Velk.HTTPDownLoad.New(address, file, 300)
            download:DownLoad()
            waitUntil(function() return download.Status ~= 0 end)
            equal(download.Status, -1)
        end
    )lua");
    EXPECT_EQ(folder.Read("file"), "old");
    EXPECT_FALSE(Engine::Files::IsFile(folder / "file" + std::string(Engine::kReplacementSuffix)));

    Engine::Local<Velk::HttpDownloadLimits>().maxFileBytes = 3000;
    Lua("equal(outcomeOf(function(done) http:DownLoadFile(site .. '/long', file, done) end), {1, 1})");
    EXPECT_EQ(folder.Read("file"), content);
}

// The time-out holds for the head of each request, on the script's thread and on the download's, however steadily
// the server drips its lines: the length's request, and the file's after a length that came at once.
TEST_F(HttpHelpers, EachHeadComesWithinTheTimeOutHoweverItDrips) {
    using namespace std::chrono_literals;
    Testing::PacedHttpServer dripping;
    const auto drip = [](Testing::PacedHttpServer::Connection& connection) {
        if (!connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n")) return;
        while (connection.Send("X-Padding: " + std::string(400, 'p') + "\r\n") && connection.Pause(100ms)) {
        }
    };
    dripping.Serve("/drip", drip);
    dripping.Serve("/file", [drip, replies = std::make_shared<std::atomic<int>>()](auto& connection) {
        if (++*replies > 1) return drip(connection);
        connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\nConnection: close\r\n\r\n");
    });
    SetGlobal("drip", dripping.Url("/drip"));
    SetGlobal("dripsLater", dripping.Url("/file"));
    const auto start = std::chrono::steady_clock::now();
    Lua(R"lua(
        local download = Velk.HTTPDownLoad.New(drip, file, 300)
        equal(pcall(download.GetDownLoadFileSize, download), false)
        for _, address in ipairs {drip, dripsLater} do
            download = Velk.HTTPDownLoad.New(address, file, 300)
            download:DownLoad()
            waitUntil(function() return download.Status ~= 0 end)
            equal({download.Status, download.Error:find("time out", 1, true) ~= nil}, {-1, true})
        end
    )lua");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(dripping.RequestsFor("/file"), 2);

    // A time-out of none is the silence that every web request is allowed, not a wait without end.
    Engine::Local<Engine::WebLimits>().stallTimeout = 300ms;
    dripping.Serve("/silent", [](Testing::PacedHttpServer::Connection& connection) { connection.Pause(1h); });
    SetGlobal("silent", dripping.Url("/silent"));
    Lua(R"lua(
        local download = Velk.HTTPDownLoad.New(silent, file, 0)
        equal(pcall(download.GetDownLoadFileSize, download), false)
    )lua");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
}

TEST_F(HttpHelpers, OneDownloadAtATimeAndClosingOrQuittingEndsIt) {
    server.Serve("/big", Reply{.body = content, .holdAfter = 1500});
    Lua(R"lua(
        local closed
        local download = http:DownLoadFile(site .. "/big", file, function(progress, status) closed = {progress, status} end)
        download:DownLoad()
        equal(outcomeOf(function(done) equal(http:DownLoadFile(site, file, done), nil) end), {0, -1, "其他任务正在下载"})
        waitUntil(function() return download.Progress == 0.5 end)
        equal(download.TotalLength, 3000)
        download:Close()
        waitUntil(function() return closed end)
        equal(closed, {0.5, -1})

        -- Dropped at once, and still running when the client quits.
        Velk.HTTPDownLoad.New(site .. "/big", file .. "2", 60000):DownLoad()
        collectgarbage()
    )lua");
    RunUntil([&] { return Engine::Files::SizeOf(folder / "file2") == 1500; });
    EXPECT_EQ(server.Requests("/big").size(), 4u);
}

}  // namespace

namespace {

// Two downloads into one file at once, by any name of it, a hard link too: the second fails at once and leaves the
// first to end well.
TEST_F(HttpHelpers, ASecondDownloadIntoAFileThatIsBeingWrittenFailsAtOnce) {
    const std::string other = Testing::NoiseBytes(3000, 7);
    folder.Write("file", "");
    ASSERT_EQ(link((folder / "file").c_str(), (folder / "link").c_str()), 0);
    std::map<std::string, std::size_t> requests;
    for (const std::string& sameFile : {folder / "./file", folder / "link"}) {
        SetGlobal("sameFile", sameFile);
        for (const bool declared : {true, false}) {
            SCOPED_TRACE(testing::Message() << sameFile << (declared ? " declared" : " undeclared"));
            const std::string path = declared ? "/declared" : "/undeclared";
            server.Serve(path, Reply{.body = content, .declaresLength = declared, .holdAfter = 1500});
            server.Serve("/other", Reply{.body = other, .declaresLength = declared});
            folder.Write("file", "");
            SetGlobal("path", path);
            Lua(R"lua(
                first = Velk.HTTPDownLoad.New(site .. path, file, 5000)
                first:DownLoad()
            )lua");
            ASSERT_TRUE(server.AwaitRequests(path, requests[path] += 2));
            Lua(R"lua(
                local second = Velk.HTTPDownLoad.New(site .. "/other", sameFile, 5000)
                second:DownLoad()
                waitUntil(function() return second.Status ~= 0 end)
                equal({second.Status, second.Error:find("is being written by another download", 1, true) ~= nil},
                      {-1, true})
            )lua");
            server.Release(path);
            Lua("waitUntil(function() return first.Status ~= 0 end) equal(first.Status, 1)");
            EXPECT_TRUE(folder.Read("file") == content);
            folder.Write("file", "");
            Lua("equal(outcomeOf(function(done) http:DownLoadFile(site .. '/other', sameFile, done) end), {1, 1})");
            EXPECT_TRUE(Engine::Files::Read(sameFile) == other) << "the claim goes with its download";
            // A reply without a length takes the name's place, which then is a file of its own.
            Engine::Files::Delete(folder / "link");
            ASSERT_EQ(link((folder / "file").c_str(), (folder / "link").c_str()), 0);
        }
    }
}

// The update's worker holds its file from the first byte to the check of its MD5: a script's download into it fails.
TEST_F(HttpHelpers, AScriptsDownloadIntoAFileOfTheUpdateFailsWhileTheUpdateHasIt) {
    server.Serve("/root/f.zip", Reply{.body = content, .holdAfter = 1500});
    server.Serve("/other", Testing::NoiseBytes(3000, 7));
    Framework::Download::BreakpointTransferMgr record(folder / "tmp", "record",
                                                      {{"f.zip", Engine::Md5::HexOf(content), 3000}});
    Framework::Download::DownloadThread worker(record);
    worker.Start(server.Url("/root"));
    ASSERT_TRUE(server.AwaitRequests("/root/f.zip"));
    SetGlobal("updated", folder / "tmp/f.zip");
    Lua(R"lua(
        equal(outcomeOf(function(done) http:DownLoadFile(site .. "/other", updated, done) end),
              {0, -1, '"' .. updated .. '" is being written by another download'})
    )lua");
    server.Release("/root/f.zip");
    std::vector<Framework::Download::DownloadTask> reports;
    RunUntil([&] { return !(reports = worker.TakeReports()).empty(); });
    worker.Stop();
    EXPECT_EQ(reports.at(0).status, Framework::Download::DownloadStatus::Complete);
    EXPECT_TRUE(folder.Read("tmp/f.zip") == content);
}

// A script's download lies in the way of the update's file, where its folder goes, as a file in the folder that the
// update's file is to replace, or as that file, which an earlier transfer brought for another MD5: the update's try
// fails, and leaves the script's download to end well.
TEST_F(HttpHelpers, TheUpdatesWorkerLeavesAScriptsDownloadInItsWayAlone) {
    server.Serve("/other", Reply{.body = content, .holdAfter = 1500});
    std::size_t requests = 0;
    for (const auto& [updated, scripts] :
         {std::pair("a/b.zip", "tmp/a"), std::pair("a.zip", "tmp/a.zip/b"), std::pair("a.zip", "tmp/a.zip")}) {
        SCOPED_TRACE(scripts);
        Engine::Files::CreateFoldersAbove(folder / scripts);
        SetGlobal("mine", folder / scripts);
        Lua("download = Velk.HTTPDownLoad.New(site .. '/other', mine, 5000) download:DownLoad()");
        ASSERT_TRUE(server.AwaitRequests("/other", requests += 2));
        Framework::Download::BreakpointTransferMgr(folder / "tmp", "record", {{updated, "earlier", 3000}})
            .SaveTransferProgress();
        Framework::Download::BreakpointTransferMgr record(folder / "tmp", "record", {{updated, "", 3000}});
        Framework::Download::DownloadThread worker(record);
        worker.Start(server.Url("/root"));
        std::vector<Framework::Download::DownloadTask> reports;
        RunUntil([&] { return !(reports = worker.TakeReports()).empty(); });
        worker.Stop();
        EXPECT_EQ(reports.at(0).status, Framework::Download::DownloadStatus::Fail);
        server.Release("/other");
        Lua("waitUntil(function() return download.Status ~= 0 end) equal({download.Status, download.Error}, {1, nil})");
        EXPECT_TRUE(folder.Read(scripts) == content);
        Engine::Files::DeleteTree(folder / "tmp");
        server.Serve("/other", Reply{.body = content, .holdAfter = 1500});
    }
    EXPECT_TRUE(server.Requests("/root/a/b.zip").empty() && server.Requests("/root/a.zip").empty());
}

// A file that an earlier manifest's transfer brought for another MD5 is held by another download as this transfer
// starts, and so stays: once it is let go, the worker fetches the file whole, also after a restart before the worker
// came to it, where it resumed from the other's bytes and made a file of the wrong MD5.
TEST_F(HttpHelpers, AnEarlierFileThatAnotherDownloadHeldIsFetchedWholeOnceItIsLetGo) {
    using Framework::Download::BreakpointTransferMgr;
    server.Serve("/root/f.zip", content);
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "restarted" : "at once");
        Engine::Files::DeleteTree(folder / "tmp");
        BreakpointTransferMgr(folder / "tmp", "record", {{"f.zip", "earlier", 3000}}).SaveTransferProgress();
        folder.Write("tmp/f.zip", Testing::NoiseBytes(1000, 9));
        std::optional<BreakpointTransferMgr> record;
        const std::vector<Framework::Download::DownloadFileInfo> files{{"f.zip", Engine::Md5::HexOf(content), 3000}};
        {
            const Framework::Download::PathClaim other(folder / "tmp/f.zip");
            record.emplace(folder / "tmp", "record", files);
            record->SaveTransferProgress();
        }
        if (restarts) record.emplace(folder / "tmp", "record", files);
        Framework::Download::DownloadThread worker(*record);
        const std::size_t requests = server.Requests("/root/f.zip").size();
        worker.Start(server.Url("/root"));
        std::vector<Framework::Download::DownloadTask> reports;
        RunUntil([&] { return !(reports = worker.TakeReports()).empty(); });
        worker.Stop();
        EXPECT_EQ(reports.at(0).status, Framework::Download::DownloadStatus::Complete);
        EXPECT_TRUE(folder.Read("tmp/f.zip") == content);
        EXPECT_EQ(server.Requests("/root/f.zip").at(requests).Header("range"), "bytes=0-3000");
    }
}

// A download that an install found changed is held by another download as the retry's transfer starts, and so stays:
// a restart before the transfer saved its record fetches it whole too, where it resumed from the other's bytes and
// made a file of the wrong MD5.
TEST_F(HttpHelpers, AChangedDownloadThatAnotherHeldIsFetchedWholeAfterARestart) {
    using Framework::Download::BreakpointTransferMgr;
    server.Serve("/root/f.zip", content);
    folder.Write("tmp/f.zip", Testing::NoiseBytes(1000, 9));
    const std::vector<Framework::Download::DownloadFileInfo> files{{"f.zip", Engine::Md5::HexOf(content), 3000}};
    {
        const Framework::Download::PathClaim other(folder / "tmp/f.zip");
        const BreakpointTransferMgr killed(folder / "tmp", "record", files, {"f.zip"});
    }
    BreakpointTransferMgr record(folder / "tmp", "record", files);
    Framework::Download::DownloadThread worker(record);
    worker.Start(server.Url("/root"));
    std::vector<Framework::Download::DownloadTask> reports;
    RunUntil([&] { return !(reports = worker.TakeReports()).empty(); });
    worker.Stop();
    EXPECT_EQ(reports.at(0).status, Framework::Download::DownloadStatus::Complete);
    EXPECT_EQ(server.Requests("/root/f.zip").at(0).Header("range"), "bytes=0-3000");
}

// The callback may start the next download into the same file, or the same download again.
TEST_F(HttpHelpers, ADownloadStartedAgainInsideItsCallbackRuns) {
    server.ServeOnce("/file", Reply{.body = content});  // The length.
    server.ServeOnce("/file", Reply{.body = content, .cutAfter = 1000});
    server.Serve("/file", content);
    Lua(R"lua(
        local outcomes, again = {}
        local first = http:DownLoadFile(site .. "/file", file, function(progress, status, error)
            outcomes[#outcomes + 1] = status
            again = http:DownLoadFile(site .. "/file", file, function(_, status) outcomes[#outcomes + 1] = status end)
        end)
        waitUntil(function() return #outcomes == 2 end)
        equal(outcomes, {-1, 1})
        first:DownLoad()
        waitUntil(function() return first.Status ~= 0 end)
        equal({first.Status, again.Status}, {1, 1})
    )lua");
    EXPECT_TRUE(folder.Read("file") == content);
    EXPECT_EQ(server.Requests("/file").back().method, "HEAD") << "the file was complete";
}

}  // namespace

namespace {

// Started again at once, before its thread has seen the close: the new start runs, and resumes where the close left.
TEST_F(HttpHelpers, ADownloadClosedAndStartedAgainRunsToItsEnd) {
    server.ServeOnce("/big", Reply{.body = content});  // The length.
    server.ServeOnce("/big", Reply{.body = content, .holdAfter = 1500});
    server.Serve("/big", content);
    Lua(R"lua(
        local outcome
        local download = http:DownLoadFile(site .. "/big", file, function(...) outcome = {...} end)
        waitUntil(function() return download.Progress == 0.5 end)
        download:Close()
        download:DownLoad()
        waitUntil(function() return outcome end)
        equal(outcome, {1, 1})
    )lua");
    EXPECT_TRUE(folder.Read("file") == content);
    EXPECT_EQ(server.Requests("/big").back().headers.at("range"), "bytes=1500-");
}

}  // namespace

namespace {

// A save path that is a device or a pipe, or a link to one, is no file: its bytes would be lost, as the download ended
// in success, or a reply of no length would put a file of its own in the place. Nothing is sent to such a path.
TEST_F(HttpHelpers, ADownloadIntoADeviceOrAPipeFailsAndLeavesItInPlace) {
    server.Serve("/declared", content);
    server.Serve("/undeclared", Reply{.body = content, .declaresLength = false});
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // A reader that stays, so that a write is not held up in the pipe's open.
    const int reader = open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(symlink("/dev/null", (folder / "null").c_str()), 0);
    SetGlobal("pipe", folder / "pipe");
    SetGlobal("null", folder / "null");
    Lua(R"lua(
        for _, path in ipairs {"/declared", "/undeclared"} do
            for _, name in ipairs {pipe, null} do
                local download = Velk.HTTPDownLoad.New(site .. path, name, 300)
                download:DownLoad()
                waitUntil(function() return download.Status ~= 0 end)
                equal({path, name, download.Status}, {path, name, -1})
            end
        end
    )lua");
    char byte = 0;
    EXPECT_LE(read(reader, &byte, 1), 0) << "nothing went into the pipe";
    close(reader);
    EXPECT_TRUE(Engine::Files::IsLink(folder / "null"));
}

// A save path that is a link is refused as the download opens it: through one that leads nowhere the file would be
// made wherever it points, and one put in the file's place after a check would take the bytes into a device.
TEST_F(HttpHelpers, ADownloadOpensNoLinkAtItsSavePath) {
    server.Serve("/declared", content);
    ASSERT_EQ(symlink((folder / "elsewhere").c_str(), (folder / "nowhere").c_str()), 0);
    const std::string swapped = folder.Write("swapped", "");
    Engine::Local<Engine::FileFaults>().SetRule(
        [&, isSwapped = false](std::string_view, const std::string& path) mutable {
            if (path == swapped && !std::exchange(isSwapped, true)) {
                unlink(swapped.c_str());
                symlink("/dev/null", swapped.c_str());
            }
            return 0;
        });
    SetGlobal("nowhere", folder / "nowhere");
    SetGlobal("swapped", swapped);
    Lua(R"lua(
        for _, name in ipairs {nowhere, swapped} do
            local download = Velk.HTTPDownLoad.New(site .. "/declared", name, 300)
            download:DownLoad()
            waitUntil(function() return download.Status ~= 0 end)
            equal({name, download.Status}, {name, -1})
        end
    )lua");
    Engine::Local<Engine::FileFaults>().SetRule({});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "elsewhere")));
    EXPECT_EQ(std::filesystem::read_symlink(folder / "nowhere"), folder / "elsewhere");
    EXPECT_EQ(std::filesystem::read_symlink(swapped), "/dev/null");
}

}  // namespace
