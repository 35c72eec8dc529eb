#include "content/download/breakpoint_transfer_mgr.h"

#include <future>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/download/resumable_fetch.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "support/temp_folder.h"
#include "support/thread_time.h"

namespace {

using Framework::Download::BreakpointTransferMgr;

TEST(TransferRecord, ProgressMovesTheTotalByTheDifferenceAndAPathOutsideTheTransferChangesNothing) {
    const Testing::TempFolder folder;
    folder.Write("Temp/a.zip", std::string(300, 'a'));
    BreakpointTransferMgr record(folder / "Temp/", "record", {{"a.zip", "aa", 1000, 1}, {"b.zip", "bb", 500, 2}});
    EXPECT_EQ(record.TotalBytesToReceive(), 1500);
    EXPECT_EQ(record.TotalReceivedBytes(), 300);

    record.UpdateFileTransferProgress("a.zip", 800);
    EXPECT_EQ(record.TotalReceivedBytes(), 800);
    EXPECT_EQ(record.GetDownloadFileInfo("a.zip")->receivedSize, 800);

    record.UpdateFileTransferProgress("c.zip", 400);
    EXPECT_EQ(record.TotalReceivedBytes(), 800);
    EXPECT_FALSE(record.GetDownloadFileInfo("c.zip"));
}

// A record longer than its bound is not read, as one that does not read: the transfer goes by the files on disk, and
// keeps the file that the record would have told it was of another manifest.
TEST(TransferRecord, ARecordLongerThanItsBoundIsTakenForNone) {
    const Testing::TempFolder folder;
    const std::string record = R"({"allFiles":[{"path":"a.zip","md5":"old","size":3,"receivedSize":3}]})";
    folder.Write("Temp/record", record + std::string(2000, ' '));
    folder.Write("Temp/a.zip", "aaa");
    Engine::Local<Framework::HotUpdate::RecordLimits>().maxBytes = 1000;
    const BreakpointTransferMgr transfer(folder / "Temp/", "record", {{"a.zip", "aa", 3, 1}});
    EXPECT_EQ(transfer.GetDownloadFileInfo("a.zip")->receivedSize, 3);
    EXPECT_TRUE(Engine::Files::IsFile(folder / "Temp/a.zip"));
    Engine::DestroyLocals();
}

// A download would claim the file from an earlier manifest at the moment that the transfer, whose MD5 for it has
// changed, deletes it: the claim is refused, or granted with the file gone, or the file stays for as long as the claim
// is held. Checked and deleted one after the other, the claim was granted in between and the file deleted under it.
TEST(TransferRecord, AFileOfAnEarlierManifestIsNeverDeletedUnderADownloadsClaim) {
    const Testing::TempFolder folder;
    folder.Write("Temp/record", R"({"allFiles":[{"path":"a.zip","md5":"old","size":3,"receivedSize":3}]})");
    folder.Write("Temp/a.zip", "aaa");
    const std::string file = folder / "Temp/a.zip";
    std::promise<void> release;
    /// Whether the file was there as the claim was granted, and as it was let go; none for a claim refused.
    std::future<std::optional<std::pair<bool, bool>>> download;
    Engine::Local<Engine::FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
        if (operation == "delete" && path == file && !download.valid()) {
            download = std::async(std::launch::async, [&, released = release.get_future()] {
                std::optional<Framework::Download::PathClaim> claim;
                try {
                    claim.emplace(file);
                } catch (const Engine::Error&) {
                    return std::optional<std::pair<bool, bool>>();
                }
                const bool foundAtClaim = Engine::Files::IsFile(file);
                released.wait();
                return std::optional(std::pair(foundAtClaim, Engine::Files::IsFile(file)));
            });
            // A claim that is granted meanwhile is granted before the deletion.
            download.wait_for(std::chrono::milliseconds(100));
        }
        return 0;
    });
    const BreakpointTransferMgr record(folder / "Temp/", "record", {{"a.zip", "new", 3}});
    Engine::Local<Engine::FileFaults>().SetRule({});
    release.set_value();
    ASSERT_TRUE(download.valid());
    if (const auto found = download.get()) {
        const auto [foundAtClaim, foundAtRelease] = *found;
        EXPECT_TRUE(!foundAtClaim || foundAtRelease);
    }
}

// Every download of a manifest may be known to have changed, as when an install finds them gone: each is looked for
// among those once, not by a walk over them all, which took minutes over a large manifest.
TEST(TransferRecord, ATransferOfManyForeignFilesTakesTimeInProportionToThem) {
    const auto secondsFor = [](int count) {
        std::vector<Framework::Download::DownloadFileInfo> files;
        std::vector<std::string> foreign;
        for (int i = 0; i < count; ++i) {
            files.push_back({fmt::format("assets/file{:07}.data", i), "0123456789abcdef0123456789abcdef", 1000, 1});
            foreign.push_back(files.back().path);
        }
        // What the last one holds is another's, and goes.
        const Testing::TempFolder folder;
        folder.Write("Temp/" + files.back().path, "other");
        const double start = Testing::ThreadSeconds();
        const BreakpointTransferMgr record(folder / "Temp/", "record", files, foreign);
        const double seconds = Testing::ThreadSeconds() - start;
        EXPECT_EQ(record.TotalReceivedBytes(), 0);
        EXPECT_FALSE(Engine::Files::IsFile(folder / ("Temp/" + files.back().path)));
        return seconds;
    };
    const double once = std::min(secondsFor(5'000), secondsFor(5'000));
    const double fourTimes = secondsFor(20'000);
    EXPECT_LT(fourTimes, 8 * once) << once << " s for 5,000, " << fourTimes << " s for four times that";
}

}  // namespace
