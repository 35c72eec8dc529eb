#include "platform/files/files.h"

#include <cerrno>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/files/file_faults.h"
#include "platform/files/paths.h"
#include "platform/runtime/local.h"
#include "support/killed_writes.h"
#include "support/small_volume.h"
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

// An append that fails on what was there before it, a device that is full or a link to one, deletes none of it.
TEST_F(FilesTest, AFailedAppendDeletesNothingThatWasThere) {
    const std::string device = folder / "full";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "a device needs root";
    std::filesystem::create_symlink(device, folder / "link");
    for (const char* name : {"full", "link"}) {
        EXPECT_THROW(Files::Append(folder / name, "bytes"), FileError) << name;
        struct stat status {};
        EXPECT_EQ(lstat((folder / name).c_str(), &status), 0) << name;
    }
    EXPECT_TRUE(std::filesystem::is_character_file(device));
}

// An append opens before it looks at what it opened: a pipe put in the file's place after any check takes none of
// the bytes, and a link that leads nowhere creates nothing where it points. A link to a file is written through.
TEST_F(FilesTest, AnAppendWritesOnlyIntoAFile) {
    const std::string pipe = folder.Write("pipe", "");
    // A reader that stays, so that a write into the pipe would not be held up in its open.
    int reader = -1;
    Local<FileFaults>().SetRule([&](std::string_view, const std::string& path) {
        if (path == pipe && reader < 0) {
            unlink(pipe.c_str());
            mkfifo(pipe.c_str(), 0600);
            reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        }
        return 0;
    });
    EXPECT_THROW(Files::Append(pipe, "bytes"), FileError);
    Local<FileFaults>().SetRule({});
    char byte = 0;
    EXPECT_LE(read(reader, &byte, 1), 0) << "nothing went into the pipe";
    close(reader);

    std::filesystem::create_symlink(folder / "elsewhere", folder / "nowhere");
    EXPECT_THROW(Files::Append(folder / "nowhere", "bytes"), FileError);
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "nowhere"));

    folder.Write("target", "old");
    std::filesystem::create_symlink("target", folder / "link");
    Files::Append(folder / "link", "+new");
    EXPECT_EQ(folder.Read("target"), "old+new");
}

// A copy looks at the source that it opened: a device put in the file's place after a check, such as the folder
// copy's, is not copied as though it were the file's bytes.
TEST_F(FilesTest, ACopyTakesNoDeviceThatTookTheSourcesPlace) {
    const std::string source = folder.Write("source", "bytes");
    folder.Write("copy", "old");
    Local<FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
        if (operation == "open" && path == source && !std::filesystem::is_symlink(source)) {
            unlink(source.c_str());
            symlink("/dev/null", source.c_str());
        }
        return 0;
    });
    EXPECT_THROW(Files::Copy(source, folder / "copy"), FileError);
    Local<FileFaults>().SetRule({});
    EXPECT_EQ(folder.Read("copy"), "old");
}

// A bounded read counts what it reads, not what the file measured as it was opened: one that grows as it is read is
// refused once it passes the bound.
TEST_F(FilesTest, ABoundedReadRefusesAFileThatIsOrGrowsTooLong) {
    const std::string file = folder.Write("growing", std::string(1000, 'x'));
    EXPECT_EQ(Files::ReadIfPresent(file, 1000)->size(), 1000);
    EXPECT_EQ(Files::ReadIfPresent(folder / "missing", 1000), std::nullopt);
    int reads = 0;
    Local<FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
        if (operation == "read" && path == file && ++reads < 100) {
            const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND);
            EXPECT_EQ(write(descriptor, std::string(64 * 1024, 'x').data(), 64 * 1024), 64 * 1024);
            close(descriptor);
        }
        return 0;
    });
    try {
        Files::ReadIfPresent(file, 256 * 1024);
        ADD_FAILURE() << "the growing file was read whole";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Code(), EFBIG);
    }
    EXPECT_LT(reads, 10);
}

// A failed append takes back what it wrote, and the file that it created, so a retry does not double the bytes.
TEST_F(FilesTest, AnAppendThatFailsAtAnyStepLeavesTheFileAsItWas) {
    auto& faults = Local<FileFaults>();
    for (const std::optional<std::string>& before : {std::optional<std::string>(), std::optional<std::string>("old")}) {
        for (int n = 1;; ++n) {
            Files::Delete(folder / "log");
            if (before) folder.Write("log", *before);
            faults.FailNth(n, ENOSPC);
            try {
                Files::Append(folder / "log", std::string(100'000, 'n'));
                ASSERT_EQ(faults.Injected(), 0) << "failure " << n << " was swallowed";
                faults.SetRule({});
                EXPECT_EQ(folder.Read("log"), before.value_or("") + std::string(100'000, 'n'));
                break;
            } catch (const FileError&) {
                EXPECT_EQ(Files::ReadIfPresent(folder / "log"), before) << "failure " << n;
            }
        }
    }
}

// Only a synced folder keeps a rename through a power cut, so no atomic write may return before its folder is synced.
TEST_F(FilesTest, ReplaceAndCopySyncTheFolderAfterTheRename) {
    folder.Write("source", "new");
    const auto writes = {
        std::function([&] { Files::Replace(folder / "record", "new"); }),
        std::function([&] { Files::Copy(folder / "source", folder / "record"); }),
    };
    for (const auto& write : writes) {
        std::vector<std::pair<std::string, std::string>> operations;
        Local<FileFaults>().SetRule([&](std::string_view operation, const std::string& path) {
            operations.emplace_back(operation, path);
            return 0;
        });
        write();
        Local<FileFaults>().SetRule({});
        const auto renamed = std::ranges::find(operations, "rename", &std::pair<std::string, std::string>::first);
        ASSERT_NE(renamed, operations.end());
        EXPECT_NE(std::find(renamed, operations.end(), std::pair<std::string, std::string>("sync", folder.Path())),
                  operations.end());
    }
}

// A kill at any step leaves the old bytes or the new, whole; the next writer takes over what the killed one left.
TEST_F(FilesTest, ReplaceAndCopyKilledAtEveryStepLeaveTheOldOrTheNew) {
    const std::string oldBytes(100'000, 'o'), newBytes(150'000, 'n');
    const auto writes = {
        std::function([&] { Files::Replace(folder / "record", newBytes); }),
        std::function([&] { Files::Copy(folder / "source", folder / "record"); }),
    };
    for (const auto& write : writes) {
        folder.Write("source", newBytes);
        bool killed = true, replaced = false;
        for (int n = 1; killed; ++n) {
            folder.Write("record", oldBytes);
            killed = Testing::KilledAtOperation(n, write);
            const std::string left = folder.Read("record");
            EXPECT_TRUE(left == oldBytes || left == newBytes) << "killed at " << n << ": " << left.size() << " bytes";
            // Once a kill comes late enough to leave the new bytes, every later one does.
            EXPECT_TRUE(left == newBytes || !replaced) << "killed at " << n;
            replaced = left == newBytes;
            write();
            EXPECT_EQ(folder.Read("record"), newBytes);
            EXPECT_THAT(Files::List(folder.Path()), ElementsAre("record", "source"));
        }
    }
}

// On a volume that is really full, writes fail as a full disk, and what stood before stands whole, with nothing left
// beside it.
TEST(FullVolume, WritesFailAsDiskFullAndKeepWhatStood) {
    const auto found = Testing::OnSmallVolume(64 * 1024, [](const std::string& root) -> std::string {
        const std::string record = root + "/record", oldBytes(4096, 'o'), newBytes(8192, 'n');
        const auto failsAsDiskFull = [](const std::function<void()>& write) {
            try {
                write();
            } catch (const FileError& error) {
                return IsDiskFull(error);
            }
            return false;
        };
        Files::Replace(record, oldBytes);
        if (!failsAsDiskFull([&] {
                for (;;) Files::Append(root + "/filler", std::string(4096, 'f'));
            }))
            return "filling the volume failed otherwise";
        if (Files::FreeSpace(root) >= 4096)
            return fmt::format("{} bytes free on a full volume", Files::FreeSpace(root));
        if (!failsAsDiskFull([&] { Files::Replace(record, newBytes); })) return "Replace did not fail as a full disk";
        if (!failsAsDiskFull([&] { Files::Copy(root + "/filler", root + "/copy"); }))
            return "Copy did not fail as a full disk";
        if (Files::Read(record) != oldBytes) return "the record was damaged";
        if (Files::List(root) != std::vector<std::string>{"filler", "record"}) return "a replacement was left behind";
        Files::Delete(root + "/filler");
        Files::Replace(record, newBytes);
        return Files::Read(record) == newBytes ? "" : "the record was not replaced once there was room";
    });
    if (!found) GTEST_SKIP() << "no volume can be mounted here";
    EXPECT_EQ(*found, "");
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
