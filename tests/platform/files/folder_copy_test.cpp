#include "platform/files/folder_copy.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files/file.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "support/killed_writes.h"
#include "support/small_volume.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using Tree = std::map<std::string, std::string>;

class FolderCopyTest : public testing::Test {
protected:
    void TearDown() override { DestroyLocals(); }

    /// The files under the folder, at every depth, with their bytes.
    Tree TreeOf(const std::string& relative) const {
        Tree tree;
        for (const std::string& file : Files::ListTree(folder / relative))
            tree[file] = Files::Read(folder / (relative + "/" + file));
        return tree;
    }

    void WriteTree(const std::string& relative, const Tree& tree) const {
        for (const auto& [path, bytes] : tree) folder.Write(relative + "/" + path, bytes);
    }

    /// The destination as it starts, and as a copy of the source leaves it.
    struct Case {
        std::string name;
        Tree before;
    };

    Testing::TempFolder folder;
    const FolderCopy copy{folder / "journal"};
    const Tree source{{"a/one", "1"}, {"a/deep/two", std::string(70'000, '2')}, {"b/three", "3"}, {"four", "4"}};
    const std::vector<Case> cases{
        {"a missing destination", {}},
        {"a destination with other files", {{"a/kept", "k"}, {"kept", "k"}}},
    };

    Tree Merged(const Tree& before) const {
        Tree after = before;
        after.insert(source.begin(), source.end());
        return after;
    }

    /// Puts the source and the destination as they start, with nothing else beside them.
    void Reset(const Case& start) const {
        Files::DeleteTree(folder.Path());
        WriteTree("from", source);
        if (!start.before.empty()) WriteTree("out/to", start.before);
    }

    void Copy() const { copy.Copy(folder / "from", folder / "out/to"); }
};

TEST_F(FolderCopyTest, AFileThatTheDestinationHoldsIsRefusedBeforeAnythingIsCopied) {
    Reset({"", {{"b/three", "old"}}});
    EXPECT_THAT([&] { Copy(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("already exists")));
    EXPECT_EQ(TreeOf("out/to"), (Tree{{"b/three", "old"}}));
    EXPECT_THAT(Files::List(folder / "out"), testing::ElementsAre("to"));
}

// A pipe, or a link to a device or to nothing, where a file of the source goes is taken too: the copy's rename would
// put a plain file in its place.
TEST_F(FolderCopyTest, WhatIsNoFileWhereAFileGoesIsRefusedAndKept) {
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> takers{
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
        {"a link to nothing", [](const std::string& path) { std::filesystem::create_symlink("gone", path); }},
    };
    for (const auto& [name, take] : takers) {
        SCOPED_TRACE(name);
        Reset({"", {{"kept", "k"}}});
        Files::CreateFolders(folder / "out/to/b");
        take(folder / "out/to/b/three");
        EXPECT_THAT([&] { Copy(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("already exists")));
        EXPECT_EQ(std::filesystem::symlink_status(folder / "out/to/b/three").type(),
                  name == "a pipe" ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink);
        EXPECT_THAT(Files::ListTree(folder / "out/to"), testing::ElementsAre("kept"));
    }
}

// A failure at any step, a full disk or an unreadable file among them, leaves the destination as it was, with nothing
// beside it.
TEST_F(FolderCopyTest, AFailureAtAnyStepLeavesTheDestinationAsItWas) {
    auto& faults = Local<FileFaults>();
    for (const Case& start : cases) {
        for (int n = 1;; ++n) {
            Reset(start);
            faults.FailNth(n, n % 2 ? ENOSPC : EIO);
            try {
                Copy();
                ASSERT_EQ(faults.Injected(), 0) << start.name << ": failure " << n << " was swallowed";
                faults.SetRule({});
                EXPECT_GT(n, 10) << start.name;
                EXPECT_EQ(TreeOf("out/to"), Merged(start.before)) << start.name;
                break;
            } catch (const FileError&) {
                faults.SetRule({});
                copy.Finish();
                const Tree left = TreeOf("out/to");
                EXPECT_TRUE(left == start.before || left == Merged(start.before)) << start.name << ", failure " << n;
                EXPECT_THAT(Files::List(folder.Path()), testing::IsSubsetOf({"from", "out"}))
                    << start.name << ", failure " << n;
                EXPECT_THAT(Files::List(folder / "out"), testing::IsSubsetOf({"to"}))
                    << start.name << ", failure " << n;
            }
        }
    }
}

// A destination named through a folder that is missing, and out of it again, is built beside where it lands too.
TEST_F(FolderCopyTest, AFailureIntoADestinationNamedThroughAMissingFolderLeavesItAsItWas) {
    auto& faults = Local<FileFaults>();
    for (int n = 1;; ++n) {
        Reset({"", {}});
        Files::CreateFolders(folder / "out");
        faults.FailNth(n, EIO);
        try {
            copy.Copy(folder / "from", folder / "out/missing/../to");
            faults.SetRule({});
            EXPECT_EQ(TreeOf("out/to"), source);
            break;
        } catch (const FileError&) {
            faults.SetRule({});
            const Tree left = TreeOf("out/to");
            EXPECT_TRUE(left.empty() || left == source) << "failure " << n;
            EXPECT_THAT(Files::List(folder / "out"), testing::IsSubsetOf({"to"})) << "failure " << n;
        }
    }
}

// On a volume without room for the copy, it fails as a full disk and takes back what it built.
TEST(FolderCopyOnAFullVolume, FailsAsDiskFullAndLeavesNothing) {
    const auto found = Testing::OnSmallVolume(256 * 1024, [](const std::string& root) -> std::string {
        for (const char* name : {"a", "b", "c"}) Files::Write(root + "/from/" + name, std::string(60 * 1024, 'x'));
        Files::Write(root + "/to/kept", "k");
        const FolderCopy copy(root + "/journal");
        for (const std::string to : {"/to", "/new"}) {
            try {
                copy.Copy(root + "/from", root + to);
                return "the copy into " + to + " fitted";
            } catch (const FileError& error) {
                if (!IsDiskFull(error)) return std::string("the copy failed otherwise: ") + error.what();
            }
        }
        if (Files::ListTree(root + "/to") != std::vector<std::string>{"kept"}) return "the destination changed";
        if (Files::List(root) != std::vector<std::string>{"from", "to"}) return "the copy left its part";
        return "";
    });
    if (!found) GTEST_SKIP() << "this machine lets no process mount a volume";
    EXPECT_EQ(*found, "");
}

// A kill at any step leaves, once the next start has finished what it cut off, the destination as it was or with the
// whole copy; a copy after it then lands whole.
TEST_F(FolderCopyTest, AKillAtAnyStepLeavesTheDestinationAsItWasOrWhole) {
    for (const Case& start : cases) {
        bool killed = true;
        for (int n = 1; killed; ++n) {
            Reset(start);
            killed = Testing::KilledAtOperation(n, [&] { Copy(); });
            copy.Finish();
            const Tree left = TreeOf("out/to");
            EXPECT_TRUE(left == start.before || left == Merged(start.before)) << start.name << ", killed at " << n;
            // Nor does the part that the kill cut off take room beside it; a note cut off as it was written is taken
            // over by the next.
            EXPECT_THAT(
                Files::List(folder.Path()),
                testing::Each(testing::AnyOf("from", "out", testing::EndsWith(std::string(kReplacementSuffix)))))
                << start.name << ", killed at " << n;
            EXPECT_THAT(Files::List(folder / "out"), testing::IsSubsetOf({"to"})) << start.name << ", killed at " << n;
            if (left == Merged(start.before)) continue;
            Copy();
            EXPECT_EQ(TreeOf("out/to"), Merged(start.before)) << start.name << ", killed at " << n;
            EXPECT_THAT(Files::List(folder / "out"), testing::ElementsAre("to")) << start.name << ", killed at " << n;
        }
    }
}

// A merge whose renames fail takes back what had moved in and deletes its copy; a kill as it does leaves, once the
// next start has run, the destination as it was or whole, and never with part of the copy.
TEST_F(FolderCopyTest, AMergeThatFailsAndIsKilledAsItTakesBackLeavesTheDestinationAsItWasOrWhole) {
    const Case& start = cases[1];
    const std::string into = folder / "out/to/";
    const auto failSecondMoveIn = [into, moves = 0](std::string_view operation, const std::string& path) mutable {
        return operation == "rename" && path.starts_with(into) && ++moves == 2 ? EIO : 0;
    };
    bool killed = true;
    for (int n = 1; killed; ++n) {
        Reset(start);
        const auto failingCopy = [&] {
            try {
                Copy();
            } catch (const FileError&) {
            }
        };
        killed = Testing::KilledAtOperation(n, failingCopy, failSecondMoveIn);
        copy.Finish();
        const Tree left = TreeOf("out/to");
        EXPECT_TRUE(left == start.before || left == Merged(start.before)) << "killed at " << n;
        EXPECT_THAT(Files::List(folder / "out"), testing::IsSubsetOf({"to"})) << "killed at " << n;
    }
}

// A destination that goes, or that something else takes, at its top or at a folder or a file below it, after a kill
// cut off a merge into it does not stop the next start: the copy moves into a folder made again where nothing is, as a
// copy into a missing folder does; what took a place keeps it, and the copy's entry for that place goes. Copies then
// work again.
TEST_F(FolderCopyTest, AKilledMergeWhoseDestinationIsGoneOrTakenIsFinishedAtTheNextStart) {
    const auto takeWithAFile = [&](const std::string& place) {
        Files::DeleteTree(folder / place);
        folder.Write(place, "taker");
    };
    const auto takeWithAFolder = [&](const std::string& place) {
        Files::DeleteTree(folder / place);
        folder.Write(place + "/inner", "taker");
    };
    struct Change {
        std::string name;
        std::function<void()> make;
        Tree taker;  ///< What took a place, by its path under the destination.
    };
    const std::vector<Change> changes{
        {"gone", [&] { Files::DeleteTree(folder / "out/to"); }, {}},
        {"taken by a file", [&] { takeWithAFile("out/to"); }, {}},
        {"a folder below taken by a file", [&] { takeWithAFile("out/to/a/deep"); }, {{"a/deep", "taker"}}},
        {"a file below taken by a folder", [&] { takeWithAFolder("out/to/a/one"); }, {{"a/one/inner", "taker"}}},
    };
    for (const auto& [name, change, taker] : changes) {
        bool killed = true;
        for (int n = 1; killed; ++n) {
            Reset(cases[1]);
            killed = Testing::KilledAtOperation(n, [&] { Copy(); });
            change();
            ASSERT_NO_THROW(copy.Finish()) << name << ", killed at " << n;
            EXPECT_FALSE(Files::IsFile(folder / "journal")) << name << ", killed at " << n;
            EXPECT_THAT(Files::List(folder / "out"), testing::IsSubsetOf({"to"})) << name << ", killed at " << n;
            if (name == "taken by a file") {
                EXPECT_EQ(folder.Read("out/to"), "taker") << "killed at " << n;
            } else {
                const Tree left = TreeOf("out/to"), merged = Merged(cases[1].before);
                for (const auto& [path, bytes] : taker) EXPECT_EQ(left.at(path), bytes) << name << ", killed at " << n;
                for (const auto& [path, bytes] : left) {
                    if (!taker.contains(path)) {
                        EXPECT_EQ(merged.at(path), bytes) << name << ", killed at " << n;
                    }
                }
            }
            Files::DeleteTree(folder / "out/to");
            Copy();
            EXPECT_EQ(TreeOf("out/to"), source) << name << ", killed at " << n;
        }
    }
}

// A start killed at any step as it moves a copy into a destination made again leaves the next start to finish it the
// same way.
TEST_F(FolderCopyTest, AStartKilledAsItRemakesAGoneDestinationIsFinishedByTheNext) {
    const std::string into = folder / "out/to/", back = folder / "out/.to.copy~/";
    // The second rename in fails, and so does every rename back: the journal stays, with part of the copy moved in.
    const auto leaveJournal = [&] {
        Reset(cases[1]);
        Local<FileFaults>().SetRule([&, moves = 0](std::string_view operation, const std::string& path) mutable {
            if (operation != "rename") return 0;
            if (path.starts_with(into)) ++moves;
            return moves == 2 && (path.starts_with(into) || path.starts_with(back)) ? EIO : 0;
        });
        EXPECT_THROW(Copy(), FileError);
        Local<FileFaults>().SetRule({});
        ASSERT_TRUE(Files::IsFile(folder / "journal"));
        Files::DeleteTree(folder / "out/to");
    };
    leaveJournal();
    copy.Finish();
    const Tree finished = TreeOf("out/to");
    EXPECT_FALSE(finished.empty());
    bool killed = true;
    for (int n = 1; killed; ++n) {
        leaveJournal();
        killed = Testing::KilledAtOperation(n, [&] { copy.Finish(); });
        copy.Finish();
        EXPECT_EQ(TreeOf("out/to"), finished) << "killed at " << n;
        EXPECT_THAT(Files::List(folder / "out"), testing::ElementsAre("to")) << "killed at " << n;
    }
}

}  // namespace
}  // namespace Engine
