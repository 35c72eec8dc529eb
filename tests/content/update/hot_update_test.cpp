#include <cerrno>
#include <future>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "content/download/download_mgr.h"
#include "content/download/resumable_fetch.h"
#include "content/update/updating_client.h"
#include "content/versions/cache_layout.h"
#include "content/versions/record_names.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/files/file_faults.h"
#include "platform/files/paths.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "support/mutations.h"
#include "support/small_volume.h"

namespace Testing {
namespace {

namespace Files = Engine::Files;
using Engine::WriteZip;
using Framework::HotUpdate::VersionMgr;
using testing::HasSubstr;

const std::string kVersionManifest = "/manifest/game/version_v3.manifest";
const std::string kProjectManifest = "/manifest/game/project_v3.manifest";
namespace HotUpdateDefs = Framework::HotUpdate::HotUpdateDefs;
const std::string kCacheList(HotUpdateDefs::kLocalCacheVersionDataFile);
const std::string kVideo = "/files/video/intro #1.mp4";
/// The version record that an update to 1.0.2 stores.
const std::string kStoredVersion = R"({"version":"1.0.2","zoneId":0,"review":false,"loginUrl":"","force":0})";

/// A pipe put in a file's place, whose writer has given the file's bytes and stays until the pipe is read: an open that
/// waits for a writer returns, and a read then ends, so that a reader that takes the pipe for the file reads its bytes.
class PipeInPlace {
public:
    PipeInPlace() = default;
    PipeInPlace(const PipeInPlace&) = delete;
    PipeInPlace& operator=(const PipeInPlace&) = delete;
    ~PipeInPlace() { EndWriter(); }

    void Put(const std::string& path, const std::string& bytes) {
        Files::Delete(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        path_ = path;
        writer_ = open(path.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_EQ(write(writer_, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    /// For a rule of file faults, which sees each operation: a read of the pipe ends the writer.
    void Follow(std::string_view operation, const std::string& path) {
        if (operation == "read" && path == path_) EndWriter();
    }

private:
    void EndWriter() {
        if (writer_ >= 0) close(std::exchange(writer_, -1));
    }

    std::string path_;
    int writer_ = -1;
};

class HotUpdate : public testing::Test {
protected:
    HotUpdate() { release.PublishOn(server); }

    /// Every file of the release in place and listed, and the version stored.
    std::map<std::string, std::string> Installed() const {
        return {
            {"UI/Main.data", "newest"},
            {"video/intro #1.mp4", video},
            {"empty.txt", ""},
            {kCacheList, R"({"version":"1.0.2","fileNames":["empty.txt","ui/main.data","video/intro #1.mp4"]})"},
            {"version", kStoredVersion},
        };
    }

    /// The release is installed and nothing else is left.
    void ExpectInstalled(const Device& on) const { EXPECT_EQ(on.Files(), Installed()); }

    /// Stores version 1.0.1, whose one file the release replaces, and gives the files that the cache then holds.
    static std::map<std::string, std::string> StoreTheVersionBefore(const Device& on) {
        Files::Write(on.Cache("version"), R"({"version":"1.0.1"})");
        Files::Write(on.Cache(kCacheList), R"({"version":"1.0.1","fileNames":["ui/main.data"]})");
        Files::Write(on.Cache("UI/Main.data"), "oldest");
        return on.Files();
    }

    /// The cache's files but for the downloads and what a failed clean-up of the install folder left aside: the old
    /// cache or the new one, byte for byte, whatever broke an update off.
    static std::map<std::string, std::string> CacheOf(const Device& on) {
        auto files = on.Files();
        std::erase_if(files, [](const auto& file) {
            return file.first.starts_with("Temp/") ||
                   file.first.starts_with(Framework::HotUpdate::HotUpdateDefs::kInstallFolder);
        });
        return files;
    }

    /// Updates to `next` in one go, and gives the files that the cache then holds.
    std::map<std::string, std::string> FilesAfterUpdatingTo(const Release& next) {
        next.PublishOn(server);
        UpdatingClient client(device, server);
        EXPECT_EQ(client.Update(), 15);
        return device.Files();
    }

    /// Scripts' downloads of `body` into each of the cache's names, which the server holds after their first
    /// kilobyte, all under way.
    void StartHeldDownloads(UpdatingClient& client, const Device& on, const std::vector<std::string>& names,
                            const std::string& body) {
        server.Serve("/held", Reply{.body = body, .holdAfter = 1000});
        // The server's log keeps the requests of earlier downloads.
        const std::size_t before = server.Requests("/held").size();
        client.Lua("heldDownloads = {}");
        for (const std::string& name : names) {
            Files::CreateFoldersAbove(on.Cache(name));
            client.Lua(fmt::format(R"lua(
                table.insert(heldDownloads, Velk.HTTPDownLoad.New(site .. "/held", "{}", 5000))
                heldDownloads[#heldDownloads]:DownLoad()
            )lua",
                                   on.Cache(name)));
        }
        ASSERT_TRUE(server.AwaitRequests("/held", before + 2 * names.size()));
    }

    /// Lets the held downloads go on: each ends well, with all of `body` in its file.
    void ExpectHeldDownloadsEndWell(UpdatingClient& client, const Device& on, const std::vector<std::string>& names,
                                    const std::string& body) {
        server.Release("/held");
        client.Lua(R"lua(
            for _, download in ipairs(heldDownloads) do
                waitUntil(function() return download.Status ~= 0 end)
                equal({download.Status, download.Error}, {1, nil})
            end
        )lua");
        for (const std::string& name : names) EXPECT_TRUE(Files::ReadIfPresent(on.Cache(name)) == body) << name;
    }

    const std::string video = std::string(500, 'a') + std::string(500, 'b');
    Release release{
        "1.0.2",
        {{"2.zip", WriteZip({{"ui\\MAIN.data", "newest"}, {"version", "hostile"}, {"Temp/1.zip", "hostile"}}), 2},
         {"1.zip", WriteZip({{"UI/", ""}, {"UI/Main.data", "older"}}), 1},
         {"video/intro #1.mp4", video, 3},
         {"empty.txt", "", 3}}};
    HttpServer server;
    Device device;
};

TEST_F(HotUpdate, AnUpdateReportsEachStepAndARestartFindsItDone) {
    {
        UpdatingClient client(device, server);
        client.Lua("fails('not been loaded', function() return versions.localVersion end)");
        client.Drive("start() start()");
        EXPECT_EQ(client.Order(), "2 4 6 7 9 10 12 16 14 15");
        client.Lua(R"lua(
            equal(calls[2], {{"1.0.2", 7, true, "login", 1}})
            equal(last(6)[1], 0)
            equal(last(7)[2], last(6)[2])
            equal(calls[16], {{{"UI/Main.data"}}, {{"ui\\MAIN.data"}}, {{"video/intro #1.mp4"}}, {{"empty.txt"}}})
            for i = 2, #calls[12] do assert(calls[12][i][1] >= calls[12][i - 1][1]) end
            equal(last(12), {1})
            equal({versions.localVersion, versions.localCacheVerCode.Revision, versions.localVersionName},
                  {"1.0.2", 2, "Name 1.0.2"})
            helper:DoNext()
            wait(3)
            equal({#calls[9], #calls[15]}, {1, 1})
            fails("already has a listener", helper.AddListener, helper, 2, print)
        )lua");
        EXPECT_THAT(server.Requests(kProjectManifest).at(0).query,
                    testing::MatchesRegex(R"(p=2&c1=my%20store&v=1\.0\.0&vc=100&pn=com\.example\.game&c2=ad)"
                                          R"(&__cdn_asset_version__=[0-9]{10}(\.[0-9]+)?)"));
    }
    ExpectInstalled(device);

    UpdatingClient client(device, server);
    EXPECT_FALSE(VersionMgr::Instance().IsLocalCacheFile("ui/main.data"));
    client.Update();
    EXPECT_EQ(client.Order(), "2 15");
    EXPECT_EQ(VersionMgr::Instance().FindLocalCacheFile("ui/MAIN.DATA"), "UI/Main.data");
}

TEST_F(HotUpdate, TheVersionsAndTheFreeSpaceDecideWhatHappens) {
    constexpr int64_t kNeeded = 1000 + 52'428'800;
    // On the disk, the file takes a whole block.
    constexpr int64_t kNeededToInstall = 4096 + 52'428'800;
    const struct {
        Release remote;
        int64_t freeSpace;
        const char* events;
        const char* versionAfter;
    } cases[] = {
        {{"1.1.9", {{"a", video}}}, -1, "2 15", "1.2.5"},
        {{"2.0.0", {{"a", video}}}, -1, "2 4 5", "1.2.5"},
        {{"1.3.0", {{"a", video}}}, -1, "2 4 15", "1.2.5"},
        {{"1.2.7"}, -1, "2 4 15", "1.2.5"},
        {{"1.2"}, -1, "1", "1.2.5"},
        {{"1.2.7", {{"a", video}}}, kNeeded - 1, "2 4 11", "1.2.5"},
        {{"1.2.7", {{"a", video}}}, kNeeded, "2 4 6 7 9 10 12 11", "1.2.5"},
        {{"1.2.7", {{"a", video}}}, kNeededToInstall, "2 4 6 7 9 10 12 16 14 15", "1.2.7"},
    };
    server.Serve("/files/a", video);
    for (const auto& [remote, freeSpace, events, versionAfter] : cases) {
        const Device fresh("1.2.5");
        remote.PublishOn(server);
        UpdatingClient client(fresh, server);
        client.ReportFreeSpace(freeSpace);
        client.Update();
        EXPECT_EQ(client.Order(), events) << remote.version;
        EXPECT_EQ(fresh.StoredVersion(), versionAfter) << remote.version;
    }
}

TEST_F(HotUpdate, ThePackageOvertakesOrADamagedRecordDiscardsTheCache) {
    const auto version = [](const char* text) {
        return fmt::format(R"({{"version":"{}","fileNames":["old"]}})", text);
    };
    const struct {
        std::string record, list;
        const char* package;
        const char* local;
        bool keepsCache;
    } cases[] = {
        {version("1.0.3"), version("1.0.3"), "1.0.0", "1.0.3", true},
        {version("1.0.3"), version("1.0.3"), "1.1.0", "1.1.0", false},
        {version("2.0.0"), version("2.0.0"), "1.5.0", "1.5.0", false},
        {"{torn", version("1.0.3"), "1.0.0", "1.0.0", false},
        {version("1.0.3"), "{torn", "1.0.0", "1.0.0", false},
        {version("1.0.3"), version("2.0.3"), "1.0.0", "1.0.0", false},
    };
    Release{"0.0.1"}.PublishOn(server);
    for (const auto& [record, list, package, local, keepsCache] : cases) {
        SCOPED_TRACE(record + list + package);
        const Device used(package);
        Files::Write(used.Cache("version"), record);
        Files::Write(used.Cache(kCacheList), list);
        Files::Write(used.Cache("old"), "");
        UpdatingClient client(used, server);
        client.Update();

        EXPECT_EQ(VersionMgr::Instance().LocalVersion(), local);
        EXPECT_EQ(used.StoredVersion(), local);
        EXPECT_THAT(server.Requests(kVersionManifest).back().query, HasSubstr(fmt::format("&v={}&", local)));
        EXPECT_EQ(VersionMgr::Instance().IsLocalCacheFile("old"), keepsCache);
        EXPECT_EQ(Files::IsFile(used.Cache("old")), keepsCache);
        const bool recordReplaced = !keepsCache && list != "{torn" && list != version("2.0.3");
        EXPECT_EQ(Engine::Local<Engine::Preferences>().HasKey("isCorveringInstallation"), recordReplaced);
    }
}

// The package overtakes the cache, and the disk fails to delete it at one of the steps: what is left is of the version
// that the package overtook, so the run does not read it, and the next start deletes it.
TEST_F(HotUpdate, ACacheThatThePackageOvertookIsNotReadWhenItsDeletionFails) {
    Release{"0.0.1"}.PublishOn(server);
    for (const std::string& failing : {std::string("version"), kCacheList, std::string("old")}) {
        SCOPED_TRACE(failing);
        const Device used("1.1.0");
        Files::Write(used.Cache("version"), R"({"version":"1.0.3"})");
        Files::Write(used.Cache(kCacheList), R"({"version":"1.0.3","fileNames":["old"]})");
        Files::Write(used.Cache("old"), "");
        {
            UpdatingClient client(used, server);
            Engine::Local<Engine::FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
                return operation == "delete" && path == used.Cache(failing) ? EIO : 0;
            });
            client.Update();
            EXPECT_GT(Engine::Local<Engine::FileFaults>().Injected(), 0);
            Engine::Local<Engine::FileFaults>().SetRule({});
            EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.1.0");
            EXPECT_FALSE(VersionMgr::Instance().IsLocalCacheFile("old"));
        }
        UpdatingClient client(used, server);
        client.Update();
        EXPECT_EQ(used.StoredVersion(), "1.1.0");
        EXPECT_FALSE(Files::IsFile(used.Cache("old")));
    }
}

TEST_F(HotUpdate, EachFaultGivesItsEventAndALaterGoodTrySucceeds) {
    struct Fault {
        const char* name;
        std::function<void()> cause;
        int event;
        int code = 0;
    };
    const auto serve = [&](std::string path, Reply reply) { return [=, this] { server.Serve(path, reply); }; };
    const auto manifestWith = [&](std::string root, std::string assets) {
        return serve(kProjectManifest,
                     {fmt::format(R"({{"appUrl":"a","packageUrl":"{}","assets":[{}]}})", root, assets)});
    };
    const auto publish = [&](std::vector<Release::File> files) {
        return [=, this] { Release{"1.0.2", files}.PublishOn(server); };
    };
    const auto archive = [&](std::string bytes) {
        return [=, this] { Release{"1.0.2", {{"1.zip", bytes}}}.PublishOn(server); };
    };
    const auto fullDiskAt = [](std::string part) {
        return [=] {
            Engine::Local<Engine::FileFaults>().SetRule([=](std::string_view operation, const std::string& path) {
                return operation == "write" && path.find(part) != std::string::npos ? ENOSPC : 0;
            });
        };
    };
    const auto stall = [&] {
        Engine::Local<Framework::Download::DownloadTiming>().timeout = std::chrono::milliseconds(50);
        server.Serve(kVideo, Reply{.body = video, .holdAfter = 10});
    };
    std::string badCrc = WriteZip({{"bad", "some content", false}});
    badCrc.replace(badCrc.find("some"), 4, "evil");
    const std::string oneFile = R"({"path":"x","size":1})";
    // It downloads with room to spare, and then declares more than there is: sixteen letters pack to about half.
    const auto tooBigToUnpack = [&] {
        std::string letters = NoiseBytes(20 << 20);
        for (char& letter : letters) letter = static_cast<char>('a' + (letter & 15));
        archive(WriteZip({{"a.data", "a"}, {"letters.data", letters}}))();
        UpdatingClient::ReportFreeSpace(65 << 20);
    };
    // Nearly empty, and still more than the disk can take: each folder is a block, whether an entry names it or not.
    const auto tooManyFolders = [&](const std::string& inEach) {
        return [=] {
            std::vector<Engine::ZipInput> items;
            for (int i = 0; i < 5000; ++i)
                items.push_back({fmt::format("f{}/{}", i, inEach), inEach.empty() ? "" : "x"});
            archive(WriteZip(items))();
            UpdatingClient::ReportFreeSpace(65 << 20);
        };
    };
    // Shorter than any file system takes, but not below the cache's folders.
    std::string longPath;
    while (longPath.size() < 4000) longPath += std::string(199, 'p') + "/";
    longPath += "x";
    // A byte each, in one folder, and still each a whole block on the disk.
    const auto manySmallFiles = [&] {
        std::vector<Engine::ZipInput> items;
        for (int i = 0; i < 5000; ++i) items.push_back({fmt::format("f/{}", i), "x"});
        archive(WriteZip(items))();
        UpdatingClient::ReportFreeSpace(65 << 20);
    };

    // A pipe that gives the download's own bytes takes its place once it has been fetched, as its MD5 is checked; it
    // goes again as soon as the client works on any other file.
    PipeInPlace pipe;
    const auto pipeAtTheCheck = [&] {
        Engine::Local<Engine::FileFaults>().SetRule([&, download = std::string(), isPlaced = false](
                                                        std::string_view operation, const std::string& path) mutable {
            if (!isPlaced && operation == "open" && path.ends_with("/Temp/video/intro #1.mp4")) {
                isPlaced = true;
                download = path;
                pipe.Put(path, video);
            } else if (!download.empty() && path != download) {
                Files::Delete(std::exchange(download, {}));
            }
            pipe.Follow(operation, path);
            return 0;
        });
    };

    const Fault faults[] = {
        {"no version manifest", serve(kVersionManifest, {.status = 404}), 1},
        {"bottomless manifest", serve(kProjectManifest, {std::string(100'000, '[')}), 3},
        {"no root in the manifest", manifestWith("", ""), 3},
        {"../ in the manifest", manifestWith(server.Url(), R"({"path":"a\\..\\..\\..\\..\\x"})"), 3},
        {"absolute path", manifestWith(server.Url(), R"({"path":"/x","size":1})"), 3},
        {"path repeated as the cache compares names", manifestWith(server.Url(), oneFile + R"(,{"path":"./X"})"), 3},
        {"negative size", manifestWith(server.Url(), R"({"path":"x","size":-1})"), 3},
        {"path that is the folder of another", publish({{"a/x", "1"}, {"a", "2"}}), 3},
        {"path where a file's replacement is written", publish({{"a.replacement~", "1"}, {"a", "2"}}), 3},
        {"path of the transfer record", publish({{std::string(HotUpdateDefs::kBreakpointTransferInfoFile), "x"}}), 3},
        {"path with a part too long to be placed", publish({{"a/" + std::string(250, 'n'), "1"}}), 3},
        {"path too long to be placed under the cache", publish({{longPath, "1"}}), 3},
        {"refused", manifestWith(server.RefusingUrl(), oneFile), 8, 3},
        {"other scheme", manifestWith("file:///etc", R"({"path":"passwd","size":1})"), 8, 6},
        {"short body", serve(kVideo, {video.substr(0, 404)}), 8, 1},
        {"cut body", serve(kVideo, {.body = video, .cutAfter = 600}), 8, 1},
        {"long body", serve(kVideo, {"more" + video}), 8, 1},
        {"wrong body", serve(kVideo, {std::string(video.size(), 'x')}), 8, 0},
        {"wrong range", serve(kVideo, {video.substr(5), 206, {"Content-Range: bytes 5-999/1000"}}), 8, 6},
        {"stall", stall, 8, 5},
        {"403", serve(kVideo, {"forbidden", 403}), 8, 3},
        {"404", serve(kVideo, {"not found", 404}), 8, 2},
        {"full disk when downloading", fullDiskAt("/Temp/"), 8, 4},
        {"a pipe in place of the download as it is checked", pipeAtTheCheck, 8, 6},
        {"full disk when unpacking", fullDiskAt("/UI/"), 13, 4},
        {"full disk when committing", fullDiskAt(kCacheList), 13, 4},
        {"../ in an archive", archive(WriteZip({{"a\\..\\..\\..\\x", ""}})), 13, 6},
        {"absolute name in an archive", archive(WriteZip({{"/x", ""}})), 13, 6},
        {"bad CRC", archive(badCrc), 13, 6},
        {"an entry twice", archive(WriteZip({{"ui/a.data", "good"}, {"UI\\A.data", "garbage"}})), 13, 6},
        {"no room to unpack", tooBigToUnpack, 11},
        {"no room for empty folders", tooManyFolders(""), 11},
        {"no room for the folders of files", tooManyFolders("x"), 11},
        {"no room for the blocks of small files", manySmallFiles, 11},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const Device fresh;
        UpdatingClient client(fresh, server);
        fault.cause();

        ASSERT_EQ(client.Update(), fault.event);
        if (fault.event == 8 || fault.event == 13) {
            EXPECT_EQ(client.Eval<int>(fault.event == 8 ? "last(8)[2]" : "last(13)[1]"), fault.code);
        }
        EXPECT_EQ(fresh.StoredVersion(), "1.0.0");
        EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.0");
        for (const std::string& file : Files::ListTree(fresh.folder.Path())) {
            EXPECT_THAT(file, testing::MatchesRegex("package/.*|data/StreamingAssets/Android/.*|data/.*\\.log"));
        }

        release.PublishOn(server);
        Engine::Local<Engine::FileFaults>().SetRule({});
        Engine::Local<Framework::Download::DownloadTiming>() = {};
        UpdatingClient::ReportFreeSpace(-1);
        // Where the manifest itself offered the bad thing, only a new run hears of the good one.
        const bool manifestWasBad =
            fault.event >= 8 && VersionMgr::Instance().ProjectManifestInfo()->assets.size() == 1;
        ASSERT_EQ(manifestWasBad ? client.Update() : client.Retry(), 15);
        ExpectInstalled(fresh);
    }
}

TEST_F(HotUpdate, ARetryResumesFromTheBackupRootEvenIfThatIgnoresRanges) {
    server.Serve(kVideo, Reply{.body = video, .cutAfter = 100});
    server.Serve("/backup/video/intro #1.mp4", Reply{.body = video, .honorsRange = false});
    UpdatingClient client(device, server);
    Engine::Local<Framework::Download::DownloadTiming>().pauseAfterFailure = std::chrono::minutes(1);
    int event = 0;
    const std::string errors = ConsoleErrorsOf([&] { event = client.Update(); });
    ASSERT_EQ(event, 8);
    EXPECT_THAT(errors, HasSubstr("DownloadThread::ReadBytesFromResponse() - Download length not fit Error:100/1000"));
    EXPECT_TRUE(client.Logged("DownloadThread::Stop() - Stop Download Thread, Status:False#thread:"));
    client.Lua(R"lua(
        local url = site .. "/files/video/intro #1.mp4"
        equal(last(8), {url, Framework.Download.DownloadError.NetworkDisconnect, "video/intro #1.mp4", 1000,
                        "GameUpdateMgr::OnFileDownload() - Failed:" .. url .. "#2,NetworkDisconnect"})
    )lua");

    EXPECT_EQ(client.Drive("Framework.HotUpdate.GameUpdateMgr.Instance:SetDownloadFromSourceResServer() "
                           "helper:DoNext() helper:DoNext()"),
              15);
    EXPECT_EQ(server.Requests("/backup/video/intro #1.mp4").at(0).Header("range"), "bytes=100-1000");
    ExpectInstalled(device);
}

TEST_F(HotUpdate, AFailureThatTheWorkerOvercomesWithinOneTickCountsOnce) {
    server.ServeOnce("/files/2.zip", Reply{.status = 500});
    server.Serve(kVideo, Reply{.body = video, .held = true});
    UpdatingClient client(device, server);
    Engine::Local<Framework::Download::DownloadTiming>().pauseAfterFailure = {};
    client.Lua("start() waitUntil(function() return last(6) end)");
    ASSERT_TRUE(server.AwaitRequests(kVideo));

    ASSERT_EQ(client.Drive(""), 8);
    client.Lua("helper:DoNext() waitSeconds(3) equal(#calls[9], 0)");
    server.Release(kVideo);
    EXPECT_EQ(client.Drive(""), 15);
    ExpectInstalled(device);
}

TEST_F(HotUpdate, AServiceStartedTwiceKeepsItsOneWorker) {
    server.Serve(kVideo, Reply{.status = 404});
    UpdatingClient client(device, server);
    Engine::Local<Framework::Download::DownloadTiming>().pauseAfterFailure = std::chrono::minutes(1);
    bool hasFailed = false;
    const auto download = std::make_shared<Framework::Download::DownloadMgr>(
        device.Cache("Temp/"), "record",
        std::vector<Framework::Download::DownloadFileInfo>{{"video/intro #1.mp4", "", 1000}},
        Framework::Download::DownloadMgr::Listener{[] {}, [&](auto&&...) { hasFailed = true; }, [] {}});
    const std::string errors = ConsoleErrorsOf([&] {
        download->StartService(server.Url() + "/files");
        server.AwaitRequests(kVideo);
        download->StartService(server.Url() + "/files");
        client.RunUntil([&] { return hasFailed; }, UpdatingClient::kLongFrame);
        download->Dispose();
    });
    EXPECT_TRUE(client.Logged("DownloadThread::Start() - Download Thread Already Started:True#thread:"));
    EXPECT_EQ(server.Requests(kVideo).size(), 1u);
    EXPECT_THAT(errors, HasSubstr("DownloadThread::DownloadFromBreakPoint() - ex: HTTP status 404,stackTrack:"));
}

// So that a worker that fails again and again, while the game's time stands still, takes no more memory; the report
// gives the reason of the last failure.
TEST_F(HotUpdate, FailuresThatNobodyHasCollectedDoNotPileUp) {
    server.ServeOnce(kVideo, Reply{.status = 403});
    server.Serve(kVideo, Reply{.status = 404});
    UpdatingClient client(device, server);
    Engine::Local<Framework::Download::DownloadTiming>().pauseAfterFailure = {};
    Framework::Download::BreakpointTransferMgr record(device.Cache("Temp/"), "record",
                                                      {{"video/intro #1.mp4", "", 1000}});
    Framework::Download::DownloadThread worker(record);
    std::vector<Framework::Download::DownloadTask> reports;
    ConsoleErrorsOf([&] {
        worker.Start(server.Url() + "/files");
        server.AwaitRequests(kVideo, 20);
        reports = worker.TakeReports();
        worker.Stop();
    });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].errorCode, Framework::Download::DownloadError::NotFound);
}

TEST_F(HotUpdate, QuittingInMidDownloadKeepsTheProgress) {
    server.ServeOnce(kVideo, Reply{.body = video, .holdAfter = 300});
    {
        UpdatingClient client(device, server);
        client.Lua("start() waitUntil(function() return last(7) and last(7)[2] - last(7)[1] == 700 end, 0.05)");
        client.Lua("equal({last(7)[3], last(7)[4]}, {'video/intro #1.mp4', 1000})");
    }
    UpdatingClient client(device, server);
    EXPECT_EQ(client.Update(), 15);
    EXPECT_EQ(client.Eval<int>("last(6)[2] - last(6)[1]"), 700);
    EXPECT_EQ(server.Requests(kVideo).back().Header("range"), "bytes=300-1000");
    ExpectInstalled(device);
}

TEST_F(HotUpdate, TheFirstProgressCountsWhatIsOnDiskWhateverTheRecordSays) {
    {
        UpdatingClient client(device, server);
        VersionMgr::Instance().LoadLocalVersionCode();
    }
    // A kill came before the record was saved: it knows nothing of these bytes.
    device.folder.Write("data/StreamingAssets/Android/Temp/video/intro #1.mp4", video.substr(0, 600));
    UpdatingClient client(device, server);
    // Held until the first progress has been seen, however soon the worker asks for it.
    server.Serve(kVideo, Reply{.body = video, .held = true});
    client.Lua(R"lua(
        reactions[6] = nil
        start()
        waitUntil(function() return last(6) end, 0.25)
    )lua");
    const int archives = static_cast<int>(release.files[0].bytes.size() + release.files[1].bytes.size());
    EXPECT_EQ(client.Eval<int>("last(6)[1]"), 600);
    EXPECT_EQ(client.Eval<int>("last(6)[2]"), archives + 1000);
    client.Lua("helper:DoNext() waitUntil(function() return last(7) end, 0.25)");
    EXPECT_GE(client.Eval<int>("calls[7][1][1]"), 600);
    server.Release(kVideo);
    EXPECT_EQ(client.Drive(""), 15);
    EXPECT_EQ(server.Requests(kVideo).back().Header("range"), "bytes=600-1000");
}

TEST_F(HotUpdate, AWrongLengthIsToldAsTheLengthExpectedAndTheLengthReceived) {
    const std::pair<Reply, std::string> cases[] = {
        {{.body = video, .cutAfter = 999}, "expected 1000 bytes, received 999"},
        // A whole reply: a part would name the length of the server's file, and be refused at its head.
        {{.body = video + "x", .honorsRange = false, .declaresLength = false}, "expected 1000 bytes, received 1001"},
        // A whole reply that declares another length than the manifest's, or a part that declares more, is refused at
        // its head, whatever it then sends.
        {{.body = video.substr(0, 999), .honorsRange = false}, "expected 1000 bytes, the reply declares 999"},
        {{.body = video, .headers = {"Content-Length: 1001"}, .declaresLength = false},
         "expected 1000 bytes, the reply declares 1001"},
    };
    for (const auto& [reply, text] : cases) {
        const Device fresh;
        server.Serve(kVideo, reply);
        UpdatingClient client(fresh, server);
        int event = 0;
        const std::string errors = ConsoleErrorsOf([&] { event = client.Update(); });
        EXPECT_EQ(event, 8);
        EXPECT_THAT(errors, HasSubstr(text));
    }
}

TEST_F(HotUpdate, ACacheDeletedDuringTheInstallIsNotClaimedAndTheRetryFetchesAgain) {
    Release{"1.0.2", {{"a.txt", "a", 1}, {"late.zip", WriteZip({{"b.txt", "b"}, {"c.txt", "c"}}), 2}}}.PublishOn(
        server);
    UpdatingClient client(device, server);
    const auto isDeleted = device.DeleteCacheOnceInPlace("/c.txt");
    EXPECT_EQ(client.Update(), 13);
    EXPECT_TRUE(*isDeleted);
    EXPECT_EQ(device.StoredVersion(), "");
    EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.0");

    EXPECT_EQ(client.Retry(), 15);
    const std::map<std::string, std::string> expected = {
        {"a.txt", "a"},
        {"b.txt", "b"},
        {"c.txt", "c"},
        {kCacheList, R"({"version":"1.0.2","fileNames":["a.txt","b.txt","c.txt"]})"},
        {"version", kStoredVersion},
    };
    EXPECT_EQ(device.Files(), expected);
}

// A script saves the cache list, as one that lists a file of its own does, while the install switches in: the save
// waits for the switch, and the list on disk keeps the update's files.
TEST_F(HotUpdate, ASaveOfTheCacheListDuringTheSwitchKeepsTheUpdatesFiles) {
    Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
    Files::Write(device.Cache(kCacheList), R"({"version":"1.0.1","fileNames":[]})");
    UpdatingClient client(device, server);
    std::future<void> save;
    Engine::Local<Engine::FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
        if (operation == "delete" && path.ends_with("/journal") && !save.valid()) {
            // The list's own save, with the version that the client has: the version's record is the main thread's,
            // which takes up the new one as the install ends.
            auto& list = VersionMgr::Instance().CacheList();
            save = std::async(std::launch::async,
                              [&list, file = Framework::HotUpdate::CacheLayout::Current().CacheListFile()] {
                                  list.Save(file, "1.0.1");
                              });
            // The file operations of the save wait for this rule to return.
            save.wait_for(std::chrono::milliseconds(100));
        }
        return 0;
    });
    EXPECT_EQ(client.Update(), 15);
    ASSERT_TRUE(save.valid());
    save.get();
    const auto list = Framework::HotUpdate::LocalCacheVersionData::FromJson(Files::Read(device.Cache(kCacheList)));
    EXPECT_THAT(list.fileNames, testing::ElementsAre("empty.txt", "ui/main.data", "video/intro #1.mp4"));
}

// A script downloads files of its own into the update's folder while the update runs to its end, which deletes the
// folder: the script's files, and the folders on their way, stay until its downloads have ended well.
TEST_F(HotUpdate, AScriptsDownloadsIntoTheUpdatesFolderOutlastTheUpdate) {
    const std::string body = Testing::NoiseBytes(3000, 5);
    UpdatingClient client(device, server);
    const std::vector<std::string> names = {"Temp/other.bin", "Temp/sub/other.bin"};
    // The first start, which deletes what the cache held before the package's version.
    client.Lua("versions:LoadLocalVersionCode()");
    StartHeldDownloads(client, device, names, body);
    EXPECT_EQ(client.Update(), 15);
    ExpectHeldDownloadsEndWell(client, device, names, body);
}

// A script downloads into a file of the cache that the install would replace: where the update's file goes, inside
// a folder that the update's file replaces, or as a file where the update's folder goes. The install fails and leaves
// the download to end well, where it lost the file that the download was writing and the download still succeeded;
// once the download has ended, a retry installs.
TEST_F(HotUpdate, AnInstallLeavesAFileThatAScriptIsDownloadingAlone) {
    const std::string body = Testing::NoiseBytes(3000, 6);
    for (const std::string name : {"video/intro #1.mp4", "empty.txt/inner", "video"}) {
        SCOPED_TRACE(name);
        const Device fresh;
        UpdatingClient client(fresh, server);
        client.Lua("versions:LoadLocalVersionCode()");
        StartHeldDownloads(client, fresh, {name}, body);
        EXPECT_EQ(client.Update(), 13);
        ExpectHeldDownloadsEndWell(client, fresh, {name}, body);
        Files::DeleteTree(fresh.Cache(name.substr(0, name.find('/'))));
        EXPECT_EQ(client.Retry(), 15);
        ExpectInstalled(fresh);
    }
}

// A download that would start into a place of the cache while the switch moves it fails at once.
TEST_F(HotUpdate, ADownloadIntoAPlaceThatTheSwitchIsMovingFails) {
    UpdatingClient client(device, server);
    std::vector<std::string> refused;
    Engine::Local<Engine::FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
        if (operation == "rename" && path.ends_with("/empty.txt") && refused.empty()) {
            for (const std::string name : {"empty.txt", "video/intro #1.mp4", "other.txt"}) {
                try {
                    const Framework::Download::PathClaim claim(device.Cache(name));
                } catch (const Engine::Error&) {
                    refused.push_back(name);
                }
            }
        }
        return 0;
    });
    EXPECT_EQ(client.Update(), 15);
    Engine::Local<Engine::FileFaults>().SetRule({});
    EXPECT_THAT(refused, testing::ElementsAre("empty.txt", "video/intro #1.mp4"));
}

// A download of the update changes, or goes, after its check and before the install reads it, as a script's download
// into it would make it: the install fails and keeps the old version, where it placed the changed bytes under the new
// one; and the retry fetches the download again, where it installed the same bytes again and failed for good. So too
// where the change comes before the install measures the archives, which an archive that no longer reads fails.
// A pipe that takes a download's place, even one that gives the download's own bytes, is refused as the install opens
// it, where it was read as the download, or waited on for good for a writer.
TEST_F(HotUpdate, ADownloadThatChangedSinceItsCheckIsNotInstalledAndTheRetryFetchesItAgain) {
    struct Change {
        std::string name;
        std::optional<std::string> bytes;  ///< None for a deletion.
        bool isEarly = false;              ///< As the pass starts, rather than as it stages the files.
        bool isPipe = false;               ///< A pipe that gives `bytes` in the file's place.
    };
    const std::string changedZip = WriteZip({{"ui/main.data", "changed"}});
    const Change changes[] = {
        {"video/intro #1.mp4", "changed"},
        {"video/intro #1.mp4", std::nullopt},
        {"2.zip", changedZip},
        {"2.zip", std::nullopt},
        {"2.zip", "changed", true},
        {"2.zip", std::nullopt, true},
        {"video/intro #1.mp4", video, false, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(testing::Message() << change.name
                                        << (change.isPipe  ? " piped"
                                            : change.bytes ? " changed"
                                                           : " deleted")
                                        << (change.isEarly ? " early" : ""));
        const Device fresh;
        UpdatingClient client(fresh, server);
        const std::string download = fresh.Cache("Temp/" + change.name);
        // The pass starts on a thread of its own, where it clears the install folder.
        const std::string_view start = change.isEarly ? HotUpdateDefs::kInstallFolder : "/staged/";
        const std::thread::id mainThread = std::this_thread::get_id();
        PipeInPlace pipe;
        const auto makeChange = [&] {
            if (change.isPipe) return pipe.Put(download, *change.bytes);
            change.bytes ? Files::Write(download, *change.bytes) : Files::Delete(download);
        };
        Engine::Local<Engine::FileFaults>().SetRule(
            [&, isInstalling = false, changed = false](std::string_view operation, const std::string& path) mutable {
                isInstalling =
                    isInstalling || (path.find(start) != std::string::npos && std::this_thread::get_id() != mainThread);
                if (isInstalling && operation == "open" && path == download && !std::exchange(changed, true))
                    makeChange();
                pipe.Follow(operation, path);
                return 0;
            });
        EXPECT_EQ(client.Update(), 13);
        Engine::Local<Engine::FileFaults>().SetRule({});
        // The pipe goes, as the fetch of a download needs.
        if (change.isPipe) Files::Delete(download);
        EXPECT_EQ(fresh.StoredVersion(), "1.0.0");
        for (const auto& [file, bytes] : fresh.Files()) {
            if (!file.starts_with("Temp/")) {
                EXPECT_NE(bytes, "changed") << file;
            }
        }
        const std::size_t fetches = server.Requests("/files/" + change.name).size();
        EXPECT_EQ(client.Retry(), 15);
        ExpectInstalled(fresh);
        EXPECT_GT(server.Requests("/files/" + change.name).size(), fetches);
    }
}

// A download that grows as the install reads it, as it would without end, is read no further than the manifest's size,
// where the install read on as long as it grew, and copied all of it into the install folder; the retry fetches it.
TEST_F(HotUpdate, ADownloadThatGrowsAsItIsInstalledIsReadNoFurtherThanItsSize) {
    const Device fresh;
    UpdatingClient client(fresh, server);
    const std::string download = fresh.Cache("Temp/video/intro #1.mp4");
    int reads = 0;
    Engine::Local<Engine::FileFaults>().SetRule(
        [&, isInstalling = false](std::string_view operation, const std::string& path) mutable {
            isInstalling = isInstalling || path.find("/staged/") != std::string::npos;
            // A bound on the growth, so that the install without one still ends.
            if (isInstalling && operation == "read" && path == download && ++reads < 1000)
                Files::Append(download, std::string(64 * 1024, 'g'));
            return 0;
        });
    EXPECT_EQ(client.Update(), 13);
    Engine::Local<Engine::FileFaults>().SetRule({});
    EXPECT_LE(reads, 4);
    EXPECT_EQ(fresh.StoredVersion(), "1.0.0");
    EXPECT_EQ(client.Retry(), 15);
    ExpectInstalled(fresh);
}

// Every download changes before the install reads the first: the pass fails at that one, and the one retry fetches
// them all again, where it fetched only that one and the next pass failed at the next.
TEST_F(HotUpdate, ARetryFetchesEveryDownloadThatChangedSinceItsCheck) {
    const Device fresh;
    UpdatingClient client(fresh, server);
    const std::vector<std::string> names{"video/intro #1.mp4", "2.zip"};
    Engine::Local<Engine::FileFaults>().SetRule(
        [&, isInstalling = false, changed = false](std::string_view operation, const std::string& path) mutable {
            isInstalling = isInstalling || path.find("/staged/") != std::string::npos;
            if (!isInstalling || operation != "open" || !path.starts_with(fresh.Cache("Temp/")) ||
                std::exchange(changed, true))
                return 0;
            for (const std::string& name : names) Files::Write(fresh.Cache("Temp/" + name), "changed");
            return 0;
        });
    EXPECT_EQ(client.Update(), 13);
    Engine::Local<Engine::FileFaults>().SetRule({});
    std::vector<std::size_t> fetches;
    for (const std::string& name : names) fetches.push_back(server.Requests("/files/" + name).size());
    EXPECT_EQ(client.Retry(), 15);
    ExpectInstalled(fresh);
    for (std::size_t index = 0; index < names.size(); ++index)
        EXPECT_GT(server.Requests("/files/" + names[index]).size(), fetches[index]) << names[index];
}

// The cache is deleted, as a script asks or as the package overtakes it, while a script downloads into it: the
// download's file, and the folders on its way, stay and the download ends well, where it wrote on into a file that was
// gone and still succeeded. The rest goes.
TEST_F(HotUpdate, ADeletionOfTheCacheLeavesAScriptsDownloadsAlone) {
    const std::string body = Testing::NoiseBytes(3000, 7);
    for (const std::string deletion : {"versions:DeleteAllLocal()", "versions:LoadLocalVersionCode()"}) {
        SCOPED_TRACE(deletion);
        const Device fresh;
        Files::Write(fresh.Cache("version"), R"({"version":"0.9.0"})");
        Files::Write(fresh.Cache("old.txt"), "old");
        UpdatingClient client(fresh, server);
        const std::vector<std::string> names = {"mine.bin", "Temp/sub/mine.bin"};
        StartHeldDownloads(client, fresh, names, body);
        client.Lua(deletion);
        ExpectHeldDownloadsEndWell(client, fresh, names, body);
        EXPECT_FALSE(Files::IsFile(fresh.Cache("old.txt")));
    }
}

// A script's store of the version or of the cache list, killed at any step, leaves the old record or the new whole.
TEST_F(HotUpdate, AScriptsStoreOfARecordKilledAtAnyStepLeavesOneWholeRecord) {
    UpdatingClient client(device, server);
    EXPECT_EQ(client.Update(), 15);
    const std::string oldList = R"({"version":"1.0.1","fileNames":[]})";
    for (const auto& [call, record, old] :
         {std::tuple("UpdateLocalVersionData", "version", VersionMgr::VersionRecordText("1.0.1")),
          std::tuple("SaveLocalCacheVersionData", kCacheList.c_str(), oldList)}) {
        const std::string fresh = Files::Read(device.Cache(record));
        bool wasKilled = true;
        for (int n = 1; wasKilled; ++n) {
            SCOPED_TRACE(testing::Message() << call << " killed at " << n);
            Files::Write(device.Cache(record), old);
            Engine::Local<Engine::FileFaults>().SetRule(
                [n, count = 0](std::string_view, const std::string&) mutable { return ++count >= n ? EIO : 0; });
            client.Lua(fmt::format("pcall(versions.{}, versions)", call));
            wasKilled = Engine::Local<Engine::FileFaults>().Injected() > 0;
            Engine::Local<Engine::FileFaults>().SetRule({});
            const std::string after = Files::Read(device.Cache(record));
            EXPECT_EQ(after, wasKilled && after == old ? old : fresh);
        }
    }
}

// A script stores the version while an install switches in another, which then fails: the store waits for the switch
// to be undone, which would otherwise put the record that it replaced back over the script's.
TEST_F(HotUpdate, AVersionStoredDuringASwitchThatFailsStands) {
    UpdatingClient client(device, server);
    EXPECT_EQ(client.Update(), 15);
    Files::Write(device.Cache("version"), VersionMgr::VersionRecordText("1.0.1"));
    const Framework::HotUpdate::CacheSwitch cacheSwitch(Framework::HotUpdate::CacheLayout::Current());
    Files::Write(cacheSwitch.StagedRoot() + "version", VersionMgr::VersionRecordText("1.0.3"));
    std::promise<void> isSwitching;
    std::promise<void> isStored;
    std::thread install([&] {
        const std::lock_guard pass(Framework::HotUpdate::CacheSwitch::Passes());
        const auto failingSwitch = [&](const std::string&) {
            SwitchKilledAfter(cacheSwitch, {"version"}, device.Cache("version"));
            isSwitching.set_value();
            // The script's store, unless it waits for the switch.
            isStored.get_future().wait_for(std::chrono::milliseconds(100));
            cacheSwitch.Recover();
            throw Engine::Error("the switch failed");
        };
        EXPECT_THROW(VersionMgr::Instance().CacheList().Commit({}, "1.0.3", true, failingSwitch), Engine::Error);
    });
    isSwitching.get_future().wait();
    client.Lua("versions:UpdateLocalVersionData()");
    isStored.set_value();
    install.join();
    EXPECT_EQ(device.StoredVersion(), "1.0.2");
}

// A script reads the version while an install switches in, which a kill then breaks off: the record of the new version
// is in place, but the switch is not through, so the client keeps the version that it has until the install has ended.
TEST_F(HotUpdate, AVersionRecordHalfSwitchedInIsNotReadWhileTheInstallRuns) {
    Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
    Files::Write(device.Cache(kCacheList), R"({"version":"1.0.1","fileNames":[]})");
    UpdatingClient client(device, server);
    VersionMgr::Instance().LoadLocalVersionCode();
    const Framework::HotUpdate::CacheSwitch cacheSwitch(Framework::HotUpdate::CacheLayout::Current());
    Files::Write(cacheSwitch.StagedRoot() + "version", VersionMgr::VersionRecordText("1.0.2"));
    Files::Write(cacheSwitch.StagedRoot() + kCacheList, R"({"version":"1.0.2","fileNames":[]})");

    InstallUnderWay install;
    SwitchKilledAfter(cacheSwitch, {"version", kCacheList}, device.Cache("version"));
    ASSERT_EQ(device.StoredVersion(), "1.0.2");

    EXPECT_TRUE(VersionMgr::Instance().LoadLocalVersionCode());
    EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.1");
    install.End();
    EXPECT_TRUE(VersionMgr::Instance().LoadLocalVersionCode());
    EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.1");
    EXPECT_EQ(device.StoredVersion(), "1.0.1");
    EXPECT_EQ(client.Update(), 15);
    ExpectInstalled(device);
}

// A script sets a download root that holds the cache, as the data folder does: an update would delete the root once it
// had installed the downloads, with the update itself and the player's preferences in it, and so would the clean-up
// of a client that has the latest version.
TEST_F(HotUpdate, ADownloadRootThatHoldsTheCacheIsNeverDeleted) {
    for (const bool isLatest : {false, true}) {
        SCOPED_TRACE(isLatest ? "latest" : "older");
        const Device used;
        if (isLatest) Files::Write(used.Cache("version"), R"({"version":"1.0.2"})");
        UpdatingClient client(used, server);
        Engine::Local<Engine::Preferences>().SetInt("level", 3);
        Engine::Local<Engine::Preferences>().Save();
        client.Lua(fmt::format("reactions[2] = function() Framework.FileUtils.LocalTempResRootPath = '{}' end",
                               used.folder / "data/"));
        EXPECT_EQ(client.Update(), isLatest ? 15 : 13);
        EXPECT_EQ(Engine::Preferences(used.folder / "data/preferences").GetInt("level"), 3);
        EXPECT_EQ(used.StoredVersion(), isLatest ? "1.0.2" : "1.0.0");
    }
}

TEST_F(HotUpdate, AVersionRequestAloneStartsNoRun) {
    UpdatingClient client(device, server);
    client.Lua(R"lua(
        helper:RequestRemoteVersion(site, "game", 2, "store", 100, "com.example.game")
        waitUntil(function() return last(2) end)
        wait(2)
        equal({order, last(2)[1], versions.remoteVerCode == nil}, {{2}, "1.0.2", true})
    )lua");
    EXPECT_THAT(server.Requests().at(0).query, HasSubstr("&pn=com.example.game&__cdn"));
}

TEST_F(HotUpdate, WhatAnEarlierManifestLeftInTheWayOfADownloadGivesWay) {
    Files::Write(device.Cache("version"), R"({"version":"1.0.0"})");
    Files::Write(device.Cache("Temp/video"), "a file where a folder goes");
    Files::Write(device.Cache("Temp/empty.txt/old.txt"), "a folder where a file goes");
    UpdatingClient client(device, server);
    EXPECT_EQ(client.Update(), 15);
    ExpectInstalled(device);
}

TEST_F(HotUpdate, AHandlerThatRaisesIsToldOfItAndTheUpdateGoesOn) {
    UpdatingClient client(device, server);
    client.Lua(R"lua(
        for event = 1, 16 do
            local reaction = reactions[event]
            reactions[event] = function(...)
                if reaction then reaction(...) end
                error("a handler raised")
            end
        end
    )lua");
    EXPECT_EQ(client.Update(), 15);
    EXPECT_EQ(client.Order(), "2 4 6 7 9 10 12 16 14 15");
    EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.2");
    EXPECT_GT(client.TakeScriptErrors("a handler raised"), 0);
    ExpectInstalled(device);
}

// A handler starts the update again, once, at each step: the run that it replaces stops where it was, whatever it had
// in hand, and the new one installs the release.
TEST_F(HotUpdate, AnUpdateStartedAgainFromAnyHandlerEndsInstalled) {
    for (const int event : {2, 4, 6, 7, 8, 9, 10, 12, 13, 14, 16}) {
        SCOPED_TRACE(event);
        const Device fresh;
        if (event == 8) server.ServeOnce(kVideo, Reply{.status = 404});
        UpdatingClient client(fresh, server);
        if (event == 13) {
            Engine::Local<Engine::FileFaults>().SetRule([isFull = true](std::string_view operation,
                                                                        const std::string& path) mutable {
                return operation == "write" && path.find("/UI/") != std::string::npos && std::exchange(isFull, false)
                           ? ENOSPC
                           : 0;
            });
        }
        client.Lua(fmt::format(R"lua(
            local reaction = reactions[{0}]
            reactions[{0}] = function(...)
                if restarted then
                    if reaction then reaction(...) end
                else
                    restarted = true
                    start()
                end
            end
            start()
            waitUntil(function() return #calls[15] > 0 end, 0.25)
            wait(3)
            equal({{restarted, #calls[15]}}, {{true, 1}})
        )lua",
                               event));
        Engine::Local<Engine::FileFaults>().SetRule({});
        EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.2");
        ExpectInstalled(fresh);
    }
}

// The player quits while the downloads are being installed: the next start finds the old cache or the new one whole,
// and ends with the new one.
TEST_F(HotUpdate, QuittingDuringTheInstallLosesNothing) {
    for (const int event : {10, 12, 16}) {
        SCOPED_TRACE(event);
        const Device fresh;
        const auto before = StoreTheVersionBefore(fresh);
        {
            UpdatingClient client(fresh, server);
            client.Lua(fmt::format("start() waitUntil(function() return #calls[{}] > 0 end, 0.25)", event));
        }
        const auto files = CacheOf(fresh);
        EXPECT_TRUE(files == before || files == Installed()) << testing::PrintToString(files);
        UpdatingClient client(fresh, server);
        EXPECT_EQ(client.Update(), 15);
        ExpectInstalled(fresh);
    }
}

// The client dies at any step of an update, from its first download to its last record, as a disk that fails every
// operation from then on shows: the next start finds the old cache or the new one whole, and ends with the new one.
TEST_F(HotUpdate, ADeathAtAnyStepOfAnUpdateLosesNothing) {
    bool died = true;
    for (int n = 1; died; ++n) {
        SCOPED_TRACE(testing::Message() << "died at " << n);
        const Device used;
        const auto before = StoreTheVersionBefore(used);
        {
            UpdatingClient client(used, server);
            // The package is read, and the client started, before the update.
            Engine::Local<Engine::FileFaults>().SetRule(
                [&, left = n](std::string_view, const std::string& path) mutable {
                    if (!(path + "/").starts_with(used.Cache())) return 0;
                    return --left < 0 ? EIO : 0;
                });
            client.Update();
            died = Engine::Local<Engine::FileFaults>().Injected() > 0;
            Engine::Local<Engine::FileFaults>().SetRule({});
        }
        // The next start puts back what a switch that it cut off had moved, before it reads the records.
        UpdatingClient client(used, server);
        VersionMgr::Instance().LoadLocalVersionCode();
        const auto files = CacheOf(used);
        ASSERT_TRUE(files == before || files == Installed()) << testing::PrintToString(files);
        ASSERT_EQ(client.Update(), 15);
        ExpectInstalled(used);
    }
}

// A disk that fills up at any point of an update, whatever the platform tells of its room: the update fails with the
// old cache whole, or ends with the new one, and once there is room again the next start ends with the new one.
TEST_F(HotUpdate, ADiskThatFillsUpAtAnyPointOfAnUpdateLosesNothing) {
    for (std::size_t kibibytes = 16; kibibytes <= 64; kibibytes += 4) {
        const auto found = Testing::OnSmallVolume(kibibytes << 10, [&](const std::string& root) -> std::string {
            setenv("TMPDIR", root.c_str(), 1);
            const Device used;
            const auto before = StoreTheVersionBefore(used);
            {
                UpdatingClient client(used, server);
                UpdatingClient::ReportFreeSpace(std::int64_t{1} << 40);
                client.Update();
            }
            const auto files = CacheOf(used);
            if (files != before && files != Installed()) return "left " + testing::PrintToString(files);
            const std::string options = "size=" + std::to_string(std::size_t{64} << 20) + ",nr_inodes=4096";
            if (mount("tmpfs", root.c_str(), "tmpfs", MS_REMOUNT | MS_NOSUID | MS_NODEV, options.c_str()) < 0)
                return "cannot make room";
            UpdatingClient client(used, server);
            if (const int event = client.Update(); event != 15)
                return "the update with room ended at " + std::to_string(event);
            if (used.Files() != Installed()) return "installed " + testing::PrintToString(used.Files());
            return "";
        });
        if (!found) GTEST_SKIP() << "no volume can be mounted here";
        EXPECT_EQ(*found, "") << kibibytes << " KiB";
    }
}

// The server's archive is damaged, with a checksum that matches: the client installs what it holds, entry for entry, or
// none of it and keeps its version.
TEST_F(HotUpdate, ADamagedArchiveIsInstalledWholeOrNotAtAll) {
    const std::string sound = WriteZip({{"a.data", std::string(300, 'a')}, {"b.data", "second"}, {"c.data", "third"}});
    const Testing::Mutator mutator(sound);
    for (int number = 0; number < 24; ++number) {
        SCOPED_TRACE(fmt::format("mutation seed {} case {}", mutator.Seed(), number));
        const std::string damaged = mutator.Case(number);
        HttpServer site;
        Release{"1.0.2", {{"1.zip", damaged, 1}}}.PublishOn(site);
        const Device fresh;
        Files::Write(fresh.Cache("version"), R"({"version":"1.0.1"})");
        Files::Write(fresh.Cache(kCacheList), R"({"version":"1.0.1","fileNames":[]})");
        UpdatingClient(fresh, site).Update();

        // The cache ignores case and takes either slash. The records and the download, kept for a retry, are no
        // content.
        std::map<std::string, std::string> files;
        const auto add = [](std::map<std::string, std::string>& to, const std::string& name, std::string bytes) {
            const std::string key = Engine::Strings::ToLower(Engine::Paths::WithForwardSlashes(name));
            if (!key.starts_with("temp/") && !key.ends_with('/') && key != "version" && key != kCacheList)
                to[key] = std::move(bytes);
        };
        for (const auto& [name, bytes] : fresh.Files()) add(files, name, bytes);
        if (fresh.StoredVersion() == "1.0.2") {
            const auto reader = Engine::ZipReader::FromMemory(damaged);
            std::map<std::string, std::string> expected;
            for (const Engine::ZipEntry& entry : reader.Entries()) add(expected, entry.name, reader.Read(entry));
            EXPECT_EQ(files, expected);
        } else {
            EXPECT_EQ(fresh.StoredVersion(), "1.0.1");
            EXPECT_THAT(files, testing::IsEmpty());
        }
    }
}

// Whatever the stored records say, the client takes the cache up only when they read and agree, or starts from the
// package without it.
TEST_F(HotUpdate, DamagedRecordsNeverClaimMoreThanTheyHold) {
    const std::string sound[] = {R"({"version":"1.0.3","fileNames":["old"]})", R"({"version":"1.0.3"})"};
    for (const bool damagesList : {true, false}) {
        const Testing::Mutator mutator(sound[damagesList ? 0 : 1], damagesList ? 1 : 2);
        for (int number = 0; number < 10; ++number) {
            SCOPED_TRACE(fmt::format("mutation seed {} case {}", mutator.Seed(), number));
            const Device used;
            Files::Write(used.Cache("version"), damagesList ? sound[1] : mutator.Case(number));
            Files::Write(used.Cache(kCacheList), damagesList ? mutator.Case(number) : sound[0]);
            Files::Write(used.Cache("old"), "");
            UpdatingClient client(used, server);
            client.Update();

            if (Files::IsFile(used.Cache("old"))) {
                EXPECT_NE(VersionMgr::Instance().LocalVersion(), "1.0.0");
                const auto list =
                    Framework::HotUpdate::LocalCacheVersionData::FromJson(Files::Read(used.Cache(kCacheList)));
                const bool listed = std::ranges::any_of(
                    list.fileNames, [](const std::string& name) { return Engine::Strings::ToLower(name) == "old"; });
                EXPECT_EQ(VersionMgr::Instance().IsLocalCacheFile("old"), listed);
            } else {
                EXPECT_FALSE(VersionMgr::Instance().IsLocalCacheFile("old"));
            }
        }
    }
}

// The records are read as what they are, and within their bound: a pipe in the version record's place as it is read,
// even one that gives a version, or a record longer than the bound, is a failure of the disk, which claims no version
// and deletes nothing; a cache list longer than the bound fails the cache's load, and the cache stays.
TEST_F(HotUpdate, ARecordThatIsNoFileOrIsTooLongClaimsNothingAndDeletesNothing) {
    const std::string record = R"({"version":"1.0.3"})", list = R"({"version":"1.0.3","fileNames":["old"]})";
    const std::string padding(2000, ' ');
    const struct {
        const char* name;
        std::string record, list;
        bool isPiped = false;
    } cases[] = {
        {"a piped record", record, list, true},
        {"a long record", record + padding, list},
        {"a long cache list", record, list + padding},
    };
    for (const auto& [name, recordText, listText, isPiped] : cases) {
        SCOPED_TRACE(name);
        const Device used;
        Files::Write(used.Cache("version"), recordText);
        Files::Write(used.Cache(kCacheList), listText);
        Files::Write(used.Cache("old"), "");
        UpdatingClient client(used, server);
        Engine::Local<Framework::HotUpdate::RecordLimits>().maxBytes = 1000;
        PipeInPlace pipe;
        if (isPiped) {
            Engine::Local<Engine::FileFaults>().SetRule(
                [&, isPlaced = false](std::string_view operation, const std::string& path) mutable {
                    if (operation == "open" && path == used.Cache("version") && !std::exchange(isPlaced, true))
                        pipe.Put(path, R"({"version":"9.9.9"})");
                    pipe.Follow(operation, path);
                    return 0;
                });
        }
        VersionMgr& versions = VersionMgr::Instance();
        versions.LoadLocalVersionCode();
        Engine::Local<Engine::FileFaults>().SetRule({});
        const bool isListLong = listText.size() > list.size();
        EXPECT_EQ(versions.LocalVersion(), isListLong ? "1.0.3" : "1.0.0");
        if (isListLong) {
            EXPECT_THROW(versions.LoadLocalCacheVersionData(), Engine::FileError);
        }
        EXPECT_TRUE(Files::IsFile(used.Cache("old")));
        if (!isPiped) {
            EXPECT_EQ(Files::Read(used.Cache("version")), recordText);
        }
        EXPECT_EQ(Files::Read(used.Cache(kCacheList)), listText);
        Engine::Local<Framework::HotUpdate::RecordLimits>() = {};
    }
}

// A kill during the switch, and then a disk that fails the next start's putting back: the cache holds part of the
// install under the old records, so the client reads none of it until it has put it back.
TEST_F(HotUpdate, AStartThatCannotPutBackABrokenOffSwitchReadsNoneOfTheCacheUntilItCan) {
    Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
    Files::Write(device.Cache(kCacheList), R"({"version":"1.0.1","fileNames":["ui/main.data"]})");
    Files::Write(device.Cache("UI/Main.data"), "oldest");
    {
        UpdatingClient client(device, server);
        auto& faults = Engine::Local<Engine::FileFaults>();
        faults.SetRule([&, isKilled = false](std::string_view operation, const std::string& path) mutable {
            if (isKilled) return (path + "/").starts_with(device.Cache()) ? EIO : 0;
            isKilled = operation == "rename" && path == device.Cache("UI/Main.data");
            return 0;
        });
        client.Update();
        faults.SetRule({});
    }
    ASSERT_EQ(Files::Read(device.Cache("UI/Main.data")), "newest");
    {
        UpdatingClient client(device, server);
        auto& faults = Engine::Local<Engine::FileFaults>();
        const std::string installFolder = device.Cache(HotUpdateDefs::kInstallFolder);
        faults.SetRule(
            [&](std::string_view, const std::string& path) { return path.starts_with(installFolder) ? EIO : 0; });
        VersionMgr::Instance().LoadLocalVersionCode();
        EXPECT_THROW(VersionMgr::Instance().LoadLocalCacheVersionData(), Engine::Error);
        faults.SetRule({});
        EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.0");
        EXPECT_FALSE(VersionMgr::Instance().IsLocalCacheFile("ui/main.data"));
        VersionMgr::Instance().LoadLocalCacheVersionData();
        EXPECT_EQ(VersionMgr::Instance().FindLocalCacheFile("ui/main.data"), "UI/Main.data");
        EXPECT_EQ(Files::Read(device.Cache("UI/Main.data")), "oldest");
    }
    UpdatingClient client(device, server);
    EXPECT_EQ(client.Update(), 15);
    ExpectInstalled(device);
}

// On a disk that tells case apart, new content under a folder that the cache spells in other letters goes into that
// folder: in a folder of its own beside it, which the cache list takes for the same one, it dropped the cached files
// of that folder from the list, and the package's older ones were read with the new version.
TEST_F(HotUpdate, ContentInAFolderThatTheCacheSpellsInOtherLettersJoinsIt) {
    Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
    Files::Write(device.Cache(kCacheList), R"({"version":"1.0.1","fileNames":["ui/main.data"]})");
    Files::Write(device.Cache("UI/Main.data"), "cached");
    const Release next{
        "1.0.2", {{"1.zip", WriteZip({{"ui/", ""}, {"ui/Other.data", "other"}}), 1}, {"Ui/Third.data", "third", 2}}};
    const std::map<std::string, std::string> installed{
        {"UI/Main.data", "cached"},
        {"UI/Other.data", "other"},
        {"UI/Third.data", "third"},
        {kCacheList, R"({"version":"1.0.2","fileNames":["ui/main.data","ui/other.data","ui/third.data"]})"},
        {"version", kStoredVersion},
    };
    EXPECT_EQ(FilesAfterUpdatingTo(next), installed);
}

// A folder's entry, in a later archive or after the folder's files in the same one, adds nothing and takes nothing
// away: it took the place of the folder that those files had made, and they were lost, so that the package's older
// copies were read beside the new version.
TEST_F(HotUpdate, AFolderEntryKeepsWhatEarlierEntriesPutInTheFolder) {
    const Release next{"1.0.2",
                       {{"1.zip", WriteZip({{"ui/x.data", "x"}}), 1},
                        {"2.zip", WriteZip({{"ui/", ""}, {"ui/y.data", "y"}}), 2},
                        {"3.zip", WriteZip({{"fx/z.data", "z"}, {"fx/", ""}}), 3}}};
    const std::map<std::string, std::string> installed{
        {"fx/z.data", "z"},
        {"ui/x.data", "x"},
        {"ui/y.data", "y"},
        {kCacheList, R"({"version":"1.0.2","fileNames":["fx/z.data","ui/x.data","ui/y.data"]})"},
        {"version", kStoredVersion},
    };
    EXPECT_EQ(FilesAfterUpdatingTo(next), installed);
}

// A later file takes the place of an earlier folder of the update whose name differs only in case, and a later folder
// that of such a file, as where the case is the same: the cache list held a file and a file inside it, which no disk
// that ignores case can, and there the install failed on every try.
TEST_F(HotUpdate, LaterContentTakesThePlaceOfEarlierContentInOtherLetters) {
    const Release next{
        "1.0.2",
        {{"1.zip", WriteZip({{"ui/x.data", "x"}, {"fx", "file"}}), 1}, {"UI", "file", 2}, {"FX/y.data", "y", 3}}};
    const std::map<std::string, std::string> installed{
        {"fx/y.data", "y"},
        {"ui", "file"},
        {kCacheList, R"({"version":"1.0.2","fileNames":["fx/y.data","ui"]})"},
        {"version", kStoredVersion},
    };
    EXPECT_EQ(FilesAfterUpdatingTo(next), installed);
}

// A later file takes the place of an earlier folder of the update in other letters also where the cache lists a file of
// that name in yet other letters, whose spelling the file takes, and which the disk has lost: the earlier folder stayed
// beside it, and the cache list held the file and a file inside it.
TEST_F(HotUpdate, ALaterFileSpelledAsACachedOneTakesThePlaceOfAnEarlierFolder) {
    Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
    Files::Write(device.Cache(kCacheList), R"({"version":"1.0.1","fileNames":["fx"]})");
    const Release next{"1.0.2", {{"1.zip", WriteZip({{"FX/y.data", "y"}}), 1}, {"Fx", "file", 2}}};
    const std::map<std::string, std::string> installed{
        {"fx", "file"},
        {kCacheList, R"({"version":"1.0.2","fileNames":["fx"]})"},
        {"version", kStoredVersion},
    };
    EXPECT_EQ(FilesAfterUpdatingTo(next), installed);
}

// New content in a folder whose name the cache gives a file in other letters takes that file's place, as where the
// letters are the same: on a disk that tells case apart the folder was made beside the file, which stayed for good.
TEST_F(HotUpdate, AFolderInPlaceOfACachedFileInOtherLettersTakesItsPlace) {
    Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
    Files::Write(device.Cache(kCacheList), R"({"version":"1.0.1","fileNames":["fx"]})");
    Files::Write(device.Cache("fx"), "cached");
    const Release next{"1.0.2", {{"1.zip", WriteZip({{"FX/y.data", "y"}}), 1}}};
    const std::map<std::string, std::string> installed{
        {"fx/y.data", "y"},
        {kCacheList, R"({"version":"1.0.2","fileNames":["fx/y.data"]})"},
        {"version", kStoredVersion},
    };
    EXPECT_EQ(FilesAfterUpdatingTo(next), installed);
}

// Content in place of a folder that the cache spells in other letters is spelled as that folder, a file as well as a
// folder that takes the place of such a file: a file was put beside the cached folder, which stayed on the disk for
// good, and a folder after it dropped the cached folder's files from the list, so that the package's older copies were
// read beside the new version.
TEST_F(HotUpdate, AFileInPlaceOfACachedFolderInOtherLettersTakesItsPlace) {
    const std::vector<std::pair<Release, std::map<std::string, std::string>>> cases{
        {{"1.0.2", {{"1.zip", WriteZip({{"ui", "file"}}), 1}}},
         {{"UI", "file"}, {kCacheList, R"({"version":"1.0.2","fileNames":["ui"]})"}}},
        {{"1.0.2", {{"1.zip", WriteZip({{"ui", "file"}}), 1}, {"Ui/x.data", "x", 2}}},
         {{"UI/old.data", "cached"},
          {"UI/x.data", "x"},
          {kCacheList, R"({"version":"1.0.2","fileNames":["ui/old.data","ui/x.data"]})"}}},
    };
    for (auto [next, installed] : cases) {
        SCOPED_TRACE(installed.size());
        Files::DeleteTree(device.Cache());
        Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
        Files::Write(device.Cache(kCacheList), R"({"version":"1.0.1","fileNames":["ui/old.data"]})");
        Files::Write(device.Cache("UI/old.data"), "cached");
        installed.emplace("version", kStoredVersion);
        EXPECT_EQ(FilesAfterUpdatingTo(next), installed);
    }
}

// A file whose name is not UTF-8, as archives may spell names in a local code page, is still the update's after a
// restart: the cache list, which is text, holds such a name with replacement characters, and the next start took that
// for another name, so that the file went unlisted and the package's older copy was read beside the new version.
TEST_F(HotUpdate, AFileWhoseNameIsNotUtf8StaysListedAfterARestart) {
    const std::string inCodePage936[] = {"ui/\xC4\xE3.Data", "ui/\xBA\xC3.data"};
    Release{"1.0.2",
            {{"1.zip", WriteZip({{inCodePage936[0], "first"}, {"ui/plain.data", "plain"}}), 1},
             {"2.zip", WriteZip({{inCodePage936[1], "second"}}), 2}}}
        .PublishOn(server);
    EXPECT_EQ(UpdatingClient(device, server).Update(), 15);
    const UpdatingClient restarted(device, server);
    VersionMgr& versions = VersionMgr::Instance();
    versions.LoadLocalVersionCode();
    versions.LoadLocalCacheVersionData();
    EXPECT_EQ(versions.LocalVersion(), "1.0.2");
    for (const std::string& name : inCodePage936) EXPECT_EQ(versions.FindLocalCacheFile(name), name);
}

/// With `true`, every operation from the nth on fails and the client is restarted: a kill at that operation.
class HotUpdateWithFailingDisk : public HotUpdate, public testing::WithParamInterface<bool> {};

TEST_P(HotUpdateWithFailingDisk, TheVersionIsTheOldOneOrTheNewOneWithEveryFile) {
    const bool isKill = GetParam();
    for (int n = 1, injected = 1; injected > 0 && !HasFailure(); ++n) {
        SCOPED_TRACE(fmt::format("operation {}", n));
        const Device fresh;
        const auto before = StoreTheVersionBefore(fresh);
        std::optional<UpdatingClient> client(std::in_place, fresh, server);
        auto& faults = Engine::Local<Engine::FileFaults>();
        faults.SetRule([n, isKill, count = 0, root = fresh.Cache()](std::string_view, const std::string& path) mutable {
            if (!(path + "/").starts_with(root)) return 0;
            ++count;
            return count == n || (isKill && count > n) ? EIO : 0;
        });

        const int event = client->Update();
        injected = faults.Injected();
        faults.SetRule({});
        // After a kill, the next start puts back what the broken-off install had moved before it reads anything.
        if (isKill) {
            client.emplace(fresh, server);
            VersionMgr::Instance().LoadLocalVersionCode();
        }
        const auto files = CacheOf(fresh);
        EXPECT_TRUE(files == before || files == Installed()) << testing::PrintToString(files);
        EXPECT_EQ(files == Installed(), fresh.StoredVersion() == "1.0.2");
        EXPECT_THAT(fresh.StoredVersion(), testing::AnyOf("1.0.2", event == 15 ? "1.0.2" : "1.0.1"));

        if (!isKill && event != 15) {
            EXPECT_EQ(client->Retry(), 15);
        }
        client.emplace(fresh, server);
        EXPECT_EQ(client->Update(), 15);
        ExpectInstalled(fresh);
        EXPECT_TRUE(injected > 0 || n > 50) << "the loop ended early";
    }
}

INSTANTIATE_TEST_SUITE_P(Nth, HotUpdateWithFailingDisk, testing::Bool(),
                         [](const auto& info) { return info.param ? "AndAllLaterOnes" : "OperationOnly"; });

}  // namespace
}  // namespace Testing
