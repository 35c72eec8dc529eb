/*
 * Drives the in-game updater end to end: a release is published on a local HTTP server, a client
 * with a script runs on a test device, and each test walks a group of files through download and
 * install. Control goes by events: the script's listeners queue what the updater reports, a test
 * takes the oldest entry with NextEvent, then answers with DoNext or StartDownload. A group that
 * needs fetching gives 104, waits for DoNext, and gives 107 once installed. Cache, files and
 * records outlive a client, so calling Start again shows what the updater reads back from disk.
 */
#include <cerrno>

#include "content/update/in_game_update_mgr.h"
#include "content/update/updating_client.h"
#include "content/versions/cache_layout.h"
#include "content/versions/record_names.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"

namespace Testing {
namespace {

using namespace Framework::InGameUpdate;
using Framework::HotUpdate::VersionMgr;

const std::string kCacheList(Framework::HotUpdate::HotUpdateDefs::kLocalCacheVersionDataFile);

// The client is declared last and so destroyed first, while the server and device it was built
// with still exist.
class InGameUpdate : public testing::Test {
protected:
    /// Starts the client anew. Its script writes the events, all but the progress, into `heard`.
    InGameUpdateMgr& Start() {
        // A change a test makes to `release` reaches the server only here, so it takes another
        // Start to publish it.
        release.PublishOn(server);
        client.emplace(device, server);
        // An entry is the event number with its detail appended: group "A" gives "104A" or "107A",
        // and a 106 with code 2 as its second argument gives "1062". Progress, 105, is dropped
        // because the tests compare the exact order of events.
        client->Lua(R"lua(
            heard = {}
            function listenerOf(event)
                return function(first, second)
                    local detail = (event == 104 or event == 107) and first or event == 106 and second or ""
                    if event ~= 105 then table.insert(heard, event .. detail) end
                end
            end
        )lua");
        // Fetched after the client is built anew. Listeners go in before the manifest is
        // requested, so that its event finds them.
        InGameUpdateMgr& updater = InGameUpdateMgr::Instance();
        for (int event = 101; event <= 107; ++event) {
            updater.AddListener(static_cast<InGameUpdateEventType>(event),
                                client->Eval<Engine::ScriptFunction>(fmt::format("listenerOf({})", event)));
        }
        // Without a manifest no group can be checked, so a start this early must throw.
        EXPECT_THROW(updater.StartDownload("early", {"a1"}), Engine::Error);
        updater.RequestDownloadManifest(server.Url().substr(7), "game", 2, "store");
        return updater;
    }

    // Runs frames until something is queued, then takes the oldest entry. Nothing is skipped, so
    // an event that a test did not expect fails its next comparison; a wait that ends with an
    // empty queue yields "none".
    std::string NextEvent() {
        client->RunUntil([&] { return client->Eval<bool>("#heard > 0"); }, UpdatingClient::kLongFrame);
        return client->Eval<std::string>("table.remove(heard, 1) or 'none'");
    }

    // The lengths matter further down: "first" has 5 bytes and "second" has 6.
    Release release{"9.0.0", {{"a1", "first"}, {"dir/a2.zip", "not unpacked"}, {"b1", "second"}}};
    HttpServer server;
    Device device;
    std::optional<UpdatingClient> client;
};

TEST_F(InGameUpdate, TwoGroupsEndInOrderAndAnOutdatedOneIsFetchedAgain) {
    const std::vector<std::string> a = {"a1", "dir/a2.zip"};
    InGameUpdateMgr* updater = &Start();
    ASSERT_EQ(NextEvent(), "101");
    EXPECT_EQ(updater->GetAssetsDownloadState("A", a), AssetsDownloadState::DidNotDownloaded);
    EXPECT_TRUE(updater->StartDownload("A", a));
    // A repeated name and one that the manifest lacks do not keep the group from starting.
    EXPECT_TRUE(updater->StartDownload("B", {"b1", "b1", "unknown"}));
    EXPECT_FALSE(updater->StartDownload("A", a));
    EXPECT_EQ(updater->GetAssetsDownloadState("B", {"b1"}), AssetsDownloadState::Downloading);
    // Both groups were started together, yet B's 104 must come after A's 107: were it queued
    // earlier, the comparison with "107A" would meet it first.
    for (const std::string group : {"A", "B"}) {
        ASSERT_EQ(NextEvent(), "104" + group);
        updater->DoNext();
        ASSERT_EQ(NextEvent(), "107" + group);
    }
    EXPECT_EQ(device.Files()["dir/a2.zip"], "not unpacked");
    // Installing groups leaves the client's own version alone, although the release is 9.0.0.
    EXPECT_EQ(device.StoredVersion(), "1.0.0");

    // Only a1 changes, so after the restart group A is outdated while B, read back from the disk,
    // is still the latest.
    release.files[0].bytes = "changed";
    updater = &Start();
    ASSERT_EQ(NextEvent(), "101");
    EXPECT_TRUE(VersionMgr::Instance().IsLocalCacheFile("b1"));
    EXPECT_EQ(updater->GetAssetsDownloadState("B", {"b1"}), AssetsDownloadState::Latest);
    EXPECT_EQ(updater->GetAssetsDownloadState("A", a), AssetsDownloadState::HasNewUpdate);
    updater->StartDownload("A", a);
    ASSERT_EQ(NextEvent(), "104A");
    updater->DoNext();
    ASSERT_EQ(NextEvent(), "107A");
    EXPECT_EQ(updater->GetAssetsDownloadState("A", a), AssetsDownloadState::Latest);
    EXPECT_EQ(device.Files()["a1"], "changed");
}

// The server turns a file into a folder, then spells a name otherwise: the list of what is installed still reads.
TEST_F(InGameUpdate, TheInstalledListFollowsTheCacheWhereNamesClash) {
    // Starts a new client for each group, so every install begins from the list that the previous
    // one left on disk.
    const auto install = [&](const std::string& group, const std::string& file) {
        InGameUpdateMgr& updater = Start();
        ASSERT_EQ(NextEvent(), "101");
        updater.StartDownload(group, {file});
        ASSERT_EQ(NextEvent(), "104" + group);
        updater.DoNext();
        ASSERT_EQ(NextEvent(), "107" + group);
    };
    install("A", "a1");
    install("B", "b1");
    // The cache holds a1 as a file, which has to make way for a folder of that name.
    release.files = {{"a1/b", "inside"}};
    install("C", "a1/b");
    release.files = {{"A1/B", "spelled otherwise"}};
    install("D", "A1/B");

    InGameUpdateMgr& updater = Start();
    ASSERT_EQ(NextEvent(), "101");
    EXPECT_EQ(updater.GetAssetsDownloadState("A", {"a1"}), AssetsDownloadState::DidNotDownloaded);
    // The last two releases do not list b1 at all, yet its group still counts as installed.
    EXPECT_EQ(updater.GetAssetsDownloadState("B", {"b1"}), AssetsDownloadState::Latest);
    EXPECT_EQ(updater.GetAssetsDownloadState("D", {"A1/B"}), AssetsDownloadState::Latest);
    // The bytes fetched as A1/B are found under a1/b: both spellings lead to one file in the
    // cache.
    EXPECT_EQ(device.Files()["a1/b"], "spelled otherwise");
}

// A script deletes the cache, as a repair of the client does: the groups in it are gone, whatever groups come after.
TEST_F(InGameUpdate, TheGroupsOfADeletedCacheAreNoLongerInstalled) {
    // Keeps to one client, unlike the test above, so that what the updater holds in memory is
    // tested and not just what a restart reads.
    const auto install = [&](InGameUpdateMgr& updater, const std::string& group, const std::string& file) {
        updater.StartDownload(group, {file});
        ASSERT_EQ(NextEvent(), "104" + group);
        updater.DoNext();
        ASSERT_EQ(NextEvent(), "107" + group);
    };
    InGameUpdateMgr& updater = Start();
    ASSERT_EQ(NextEvent(), "101");
    install(updater, "A", "a1");
    client->Lua("Framework.HotUpdate.VersionMgr.Instance:DeleteAllLocal()");
    EXPECT_EQ(updater.GetAssetsDownloadState("A", {"a1"}), AssetsDownloadState::DidNotDownloaded);
    install(updater, "B", "b1");
    // Installing B records the installed groups again, which must not bring A back from before the
    // deletion.
    EXPECT_EQ(updater.GetAssetsDownloadState("A", {"a1"}), AssetsDownloadState::DidNotDownloaded);
    EXPECT_EQ(updater.GetAssetsDownloadState("B", {"b1"}), AssetsDownloadState::Latest);
}

TEST_F(InGameUpdate, EveryFailureIsReportedAndCanBeOvercome) {
    // Fails the first file operation on the cache's a1 with the given error; each call arms it for
    // one more failure.
    const auto failCopiesWith = [&](int code) {
        Engine::Local<Engine::FileFaults>().FailNth(1, code, device.Cache("a1"));
    };
    // Twenty rounds of 200 characters make 4000, while each folder name stays at 199: the path as
    // a whole is too long, not a name in it.
    std::string longPath;
    while (longPath.size() < 4000) longPath += std::string(199, 'p') + "/";
    // Each bad manifest is served once, in this order, so two 102 events come before the release's
    // own manifest gives 101. DoNext after a 102 asks for the manifest again.
    for (const std::string& path : {std::string("../x"), longPath + "x"}) {
        server.ServeOnce("/manifest/game/ingameupdate.manifest",
                         Reply{fmt::format(R"({{"version":"1","assets":[{{"path":"{}"}}]}})", path)});
    }
    InGameUpdateMgr& updater = Start();
    for (const char* event : {"102", "102", "101"}) {
        ASSERT_EQ(NextEvent(), event);
        updater.DoNext();
    }

    // A group that ends in 103 is given up, so it is started again with StartDownload, where a 106
    // is retried with DoNext.
    client->ReportFreeSpace(0);
    updater.StartDownload("A", {"a1"});
    ASSERT_EQ(NextEvent(), "103");
    client->ReportFreeSpace(-1);
    // The missing file does not show before DoNext: 104 still arrives, and the 404 comes back as
    // 106 with code 2.
    server.Serve("/files/a1", Reply{.status = 404});
    ASSERT_TRUE(updater.StartDownload("A", {"a1"}));
    ASSERT_EQ(NextEvent(), "104A");
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "1062");

    updater.SetDownloadFromSourceResServer();
    // A full disk during the install is reported as 103, like the lack of space found beforehand,
    // whereas EIO gives 106 with code 6.
    failCopiesWith(ENOSPC);
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "103");
    failCopiesWith(EIO);
    ASSERT_TRUE(updater.StartDownload("A", {"a1"}));
    // No 104 comes first, since the download is already complete and only the install is repeated.
    ASSERT_EQ(NextEvent(), "1066");
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "107A");
    EXPECT_EQ(device.Files()["a1"], "first");
    // One request in spite of two failed installs: the retries used the download that was kept.
    EXPECT_EQ(server.Requests("/backup/a1").size(), 1u);
}

TEST_F(InGameUpdate, AGroupThatTheCacheWasDeletedUnderIsFetchedAgain) {
    InGameUpdateMgr& updater = Start();
    ASSERT_EQ(NextEvent(), "101");
    const auto isDeleted = device.DeleteCacheOnceInPlace("/b1");
    updater.StartDownload("A", {"a1", "b1"});
    ASSERT_EQ(NextEvent(), "104A");
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "1066");
    EXPECT_TRUE(*isDeleted);
    // The failed group stays under way, which is what lets DoNext take it up again.
    EXPECT_EQ(updater.GetAssetsDownloadState("A", {"a1", "b1"}), AssetsDownloadState::Downloading);

    updater.DoNext();
    // The downloads lie in Temp2 inside the cache and went with it, so the retry has to announce a
    // new fetch.
    ASSERT_EQ(NextEvent(), "104A");
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "107A");
    EXPECT_EQ(updater.GetAssetsDownloadState("A", {"a1", "b1"}), AssetsDownloadState::Latest);
    EXPECT_EQ(std::tie(device.Files()["a1"], device.Files()["b1"]), std::tuple("first", "second"));
}

// A download changes after its check and before the install reads it, into fewer bytes, as a script's download into it
// would make it: the retry fetches it from its first byte, where it resumed after the changed bytes and failed on the
// MD5 once more.
TEST_F(InGameUpdate, ADownloadThatChangedSinceItsCheckIsFetchedWholeByTheRetry) {
    InGameUpdateMgr& updater = Start();
    ASSERT_EQ(NextEvent(), "101");
    const std::string download = device.Cache("Temp2/a1");
    // The rule serves as a hook and fails nothing, as 0 lets an operation pass. The first path
    // under /staged/ marks the start of the install; the next open of the download then finds 3
    // bytes in place of 5. `changed` is set before the write, so an open made by the write itself
    // cannot set off another.
    Engine::Local<Engine::FileFaults>().SetRule(
        [&, isInstalling = false, changed = false](std::string_view operation, const std::string& path) mutable {
            isInstalling = isInstalling || path.find("/staged/") != std::string::npos;
            if (isInstalling && operation == "open" && path == download && !std::exchange(changed, true))
                Engine::Files::Write(download, "chg");
            return 0;
        });
    updater.StartDownload("A", {"a1"});
    ASSERT_EQ(NextEvent(), "104A");
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "1066");
    Engine::Local<Engine::FileFaults>().SetRule({});
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "104A");
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "107A");
    EXPECT_EQ(device.Files()["a1"], "first");
}

// A deletion of the cache fails halfway, and again when the next manifest arrives: the list of installed groups went
// first with the other records, so that it never vouches for files that the deletion took.
TEST_F(InGameUpdate, ADeletionThatFailsHalfwayLeavesNoListOfWhatItTook) {
    InGameUpdateMgr* updater = &Start();
    ASSERT_EQ(NextEvent(), "101");
    for (const std::string group : {"a1", "b1"}) {
        updater->StartDownload(group, {group});
        ASSERT_EQ(NextEvent(), "104" + group);
        updater->DoNext();
        ASSERT_EQ(NextEvent(), "107" + group);
    }
    // Stays in force over the second deletion too, the one made when the manifest arrives.
    Engine::Local<Engine::FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
        return operation == "delete" && path == device.Cache("b1") ? EIO : 0;
    });
    EXPECT_THROW(VersionMgr::Instance().DeleteAllLocal(), Engine::FileError);
    // Proves that the deletion stopped halfway: a1 is gone while b1 could not be deleted.
    ASSERT_FALSE(Engine::Files::IsFile(device.Cache("a1")));
    updater->RequestDownloadManifest(server.Url() + "/manifest/game/ingameupdate.manifest");
    ASSERT_EQ(NextEvent(), "101");
    EXPECT_EQ(updater->GetAssetsDownloadState("a1", {"a1"}), AssetsDownloadState::DidNotDownloaded);
    Engine::Local<Engine::FileFaults>().SetRule({});
}

// A new manifest arrives while a group is being installed, and the disk holds a list of installed groups that a switch
// put in place and then takes back, as one that fails does: the updater does not take that list for what is installed.
TEST_F(InGameUpdate, AListThatASwitchPutsInAndTakesBackIsNotReadDuringTheInstall) {
    namespace HotUpdate = Framework::HotUpdate;
    InGameUpdateMgr& updater = Start();
    ASSERT_EQ(NextEvent(), "101");
    const std::string downloadList(InGameUpdateDefs::kLocalDownloadManifestDataFile);
    // Another install holds the switch, so that the group's install waits for it.
    InstallUnderWay install;
    updater.StartDownload("A", {"a1"});
    ASSERT_EQ(NextEvent(), "104A");
    updater.DoNext();
    const std::string record = device.Cache("Temp2/" + std::string(InGameUpdateDefs::kBreakpointTransferInfoFile));
    // Waits until the record shows all 5 bytes of "first" as received; the frames after it give
    // the group time to reach the install that is held up.
    client->RunUntil([&] {
        return Engine::Files::ReadIfPresent(record).value_or("").find(R"("receivedSize":5)") != std::string::npos;
    });
    client->RunFrames(8, UpdatingClient::kLongFrame);

    const HotUpdate::CacheSwitch cacheSwitch(HotUpdate::CacheLayout::Current());
    // This list names b1, which nobody installed, so reading it would show in the state of group
    // B.
    Engine::Files::Write(cacheSwitch.StagedRoot() + downloadList,
                         R"({"version":"9.0.0","assets":[{"path":"b1","md5":"x","size":6}]})");
    SwitchKilledAfter(cacheSwitch, {downloadList}, device.Cache(downloadList));
    updater.RequestDownloadManifest(server.Url() + "/manifest/game/ingameupdate.manifest");
    ASSERT_EQ(NextEvent(), "101");

    // Makes the group's own install fail once it gets its turn, so B's state is checked after a
    // failed install and again after a successful one.
    Engine::Local<Engine::FileFaults>().FailNth(1, EIO, cacheSwitch.StagedRoot() + "a1");
    install.End();
    ASSERT_EQ(NextEvent(), "1066");
    EXPECT_EQ(updater.GetAssetsDownloadState("B", {"b1"}), AssetsDownloadState::DidNotDownloaded);
    updater.DoNext();
    ASSERT_EQ(NextEvent(), "107A");
    EXPECT_EQ(updater.GetAssetsDownloadState("B", {"b1"}), AssetsDownloadState::DidNotDownloaded);
}

// Every file operation of a group's install fails in turn, alone or with all later ones as a kill does: the group's
// files and the list of installed groups change together, or neither does, and a later try installs the group.
TEST_F(InGameUpdate, AGroupIsInstalledWholeOrNotAtAllWhereverTheDiskFails) {
    for (const bool isKill : {false, true}) {
        // Each round fails one operation later than the round before. A round in which nothing was
        // injected means that n has passed the last operation, which ends the loop.
        for (int n = 1, injected = 1; injected > 0 && !HasFailure(); ++n) {
            SCOPED_TRACE(fmt::format("{} at operation {}", isKill ? "kill" : "failure", n));
            Engine::Files::Write(device.Cache("version"), R"({"version":"1.0.0"})");
            Engine::Files::Write(device.Cache(kCacheList), R"({"version":"1.0.0","fileNames":["a1"]})");
            Engine::Files::Write(device.Cache("a1"), "older");
            InGameUpdateMgr* updater = &Start();
            ASSERT_EQ(NextEvent(), "101");
            auto& faults = Engine::Local<Engine::FileFaults>();
            // Counts operations in the cache but not on the downloads in Temp2; the added slash
            // lets the cache folder itself match. With n = 3, a failure hits the third operation
            // alone, a kill the third and all later ones.
            faults.SetRule([&, count = 0](std::string_view, const std::string& path) mutable {
                if (!(path + "/").starts_with(device.Cache()) || path.starts_with(device.Cache("Temp2"))) return 0;
                ++count;
                return count == n || (isKill && count > n) ? EIO : 0;
            });
            updater->StartDownload("A", {"a1", "b1"});
            ASSERT_EQ(NextEvent(), "104A");
            updater->DoNext();
            const std::string outcome = NextEvent();
            // Read before the rule is replaced, and the rule goes before the restart, which has to
            // be able to use the disk.
            injected = faults.Injected();
            faults.SetRule({});
            if (isKill) {
                updater = &Start();
                ASSERT_EQ(NextEvent(), "101");
            }
            const bool isInstalled = updater->GetAssetsDownloadState("A", {"a1", "b1"}) == AssetsDownloadState::Latest;
            // After a kill the event does not settle it: the restarted client may find the group
            // installed although the old one reported a failure. The bytes of b1 then decide.
            EXPECT_EQ(isInstalled, outcome == "107A" || (isKill && injected > 0 && device.Files()["b1"] == "second"));
            auto files = device.Files();
            std::erase_if(files, [](const auto& file) { return file.first != "a1" && file.first != "b1"; });
            if (isInstalled) {
                EXPECT_EQ(files, (std::map<std::string, std::string>{{"a1", "first"}, {"b1", "second"}})) << outcome;
                EXPECT_TRUE(VersionMgr::Instance().IsLocalCacheFile("b1"));
            } else {
                // Not installed means that the older a1 is still there, not merely that the new
                // one is absent.
                EXPECT_EQ(files.contains("a1") ? files.at("a1") : "missing", "older")
                    << testing::PrintToString(files) << outcome;
                EXPECT_FALSE(files.contains("b1"));
                EXPECT_FALSE(VersionMgr::Instance().IsLocalCacheFile("b1"));
                std::string next = outcome;
                for (int tries = 0; tries < 4 && next != "107A"; ++tries) {
                    // A restarted client has no group under way and a 103 gave it up, so both need
                    // StartDownload; otherwise DoNext retries or continues.
                    if (isKill || next == "103") {
                        updater->StartDownload("A", {"a1", "b1"});
                    } else {
                        updater->DoNext();
                    }
                    next = NextEvent();
                }
                EXPECT_EQ(next, "107A");
            }
            EXPECT_EQ(device.Files()["b1"], "second");
            // The next round must start from an empty cache and without a client, or its
            // operations would not be counted from the same state.
            Engine::Files::DeleteTree(device.Cache());
            client.reset();
        }
    }
}

}  // namespace
}  // namespace Testing
