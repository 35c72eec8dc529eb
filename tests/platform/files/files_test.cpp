#include "platform/files/files.h"

#include <cerrno>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/files/file_faults.h"
#include "platform/files/paths.h"
#include "platform/runtime/local.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class FilesTest : public testing::Test {
protected:
    void TearDown() override { DestroyLocals(); }

    Testing::TempFolder folder;
};

TEST_F(FilesTest, WritesAppendsCopiesAndLists) {
    const std::string large(200'000, 'x');
    Files::Write(folder / "a/b/one", large);
    Files::Append(folder / "a/b/one", "!");
    Files::Copy(folder / "a/b/one", folder / "c/two");

    EXPECT_EQ(Files::Read(folder / "c/two"), large + "!");
    EXPECT_THAT(Files::ListTree(folder.Path()), ElementsAre("a/b/one", "c/two"));
    EXPECT_EQ(Files::ReadIfPresent(folder / "a"), std::nullopt);
    EXPECT_THROW(Files::Read(folder / "missing"), FileError);
    EXPECT_THROW(Files::Write(folder / std::string_view("c/two\0.txt", 10), ""), FileError);
    EXPECT_GT(Files::FreeSpace(folder / "not/made/yet"), 0);
}

TEST_F(FilesTest, AFullDiskIsRecognised) {
    try {
        Files::Write("/dev/full", "bytes");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_TRUE(IsDiskFull(error));
        EXPECT_THAT(error.what(), testing::HasSubstr("Disk full"));
    }
}

TEST_F(FilesTest, ReplaceLeavesTheOldOrTheNewWhicheverOperationFails) {
    auto& faults = Local<FileFaults>();
    for (int n = 1;; ++n) {
        folder.Write("record", "old");
        faults.FailNth(n, EIO);
        try {
            Files::Replace(folder / "record", "new");
            ASSERT_EQ(faults.Injected(), 0) << "failure " << n << " was swallowed";
            EXPECT_EQ(folder.Read("record"), "new");
            EXPECT_GT(n, 5);
            break;
        } catch (const FileError&) {
            EXPECT_THAT(folder.Read("record"), testing::AnyOf("old", "new"));
            EXPECT_THAT(Files::List(folder.Path()), ElementsAre("record"));
        }
    }
}

TEST_F(FilesTest, DeleteTreeFollowsNoLinks) {
    folder.Write("outside/precious", "keep");
    folder.Write("tree/deep/file", "");
    ASSERT_EQ(symlink((folder / "outside").c_str(), (folder / "tree/link").c_str()), 0);
    ASSERT_EQ(symlink((folder / "outside").c_str(), (folder / "top").c_str()), 0);

    for (const char* name : {"tree/", "top/", "missing"}) Files::DeleteTree(folder / name);

    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("outside"));
    EXPECT_EQ(folder.Read("outside/precious"), "keep");
}

TEST(Paths, UntrustedNamesStayUnderTheRoot) {
    EXPECT_EQ(Paths::JoinUnder("/root/", "//etc\\./passwd"), "/root/etc/passwd");
    EXPECT_EQ(Paths::JoinUnder("/root", "a..b/..c"), "/root/a..b/..c");
    using namespace std::string_view_literals;
    for (const auto name : {""sv, "/"sv, "."sv, ".."sv, "../x"sv, "a/../../x"sv, "a\\..\\x"sv, "a/.."sv, "a\0b"sv}) {
        EXPECT_THROW(Paths::JoinUnder("/root", name), Error) << name;
    }
}

}  // namespace
}  // namespace Engine
