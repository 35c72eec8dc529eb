#include "content/download/breakpoint_transfer_mgr.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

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

}  // namespace
