/*
 * Saves typed values through one Preferences and reads them through another opened on the same
 * path, so that what is compared has gone through the file. The later tests cut, alter or lock out
 * that file, or make a save fail, be killed or run out of space. Two rules run through them: the
 * file holds the values of one complete save, and a save that throws keeps its changes in memory,
 * so that calling Save again is enough.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "support/killed_writes.h"
#include "support/mutations.h"
#include "support/small_volume.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

TEST(Preferences, AnyBytesAndExactFloatsComeBack) {
    const Testing::TempFolder folder;
    // Holds the colon and newline that the file itself uses as separators, a NUL, and a byte no
    // UTF-8 text has. It serves as key and as value, so both must be read by count.
    const std::string bytes("1:\n\0\xFF", 5);
    Preferences first(folder / "store");
    first.SetString(bytes, bytes);
    first.SetInt("level", -3);
    first.SetFloat("volume", 1.f / 3);
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    first.Save();

    const Preferences second(folder / "store");
    EXPECT_EQ(second.GetString(bytes), bytes);
    EXPECT_EQ(second.GetInt("level"), -3);
    EXPECT_EQ(second.GetFloat("volume"), 1.f / 3);
    // The key exists but holds a float, so asking for an int gives the caller's default.
    EXPECT_EQ(second.GetInt("volume", 7), 7);
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST(Preferences, ACutFileKeepsItsWholeEntries) {
    const Testing::TempFolder folder;
    Preferences whole(folder / "store");
    whole.SetInt("a", 12);
    whole.Save();
    // The length of the file with "a" alone marks where its entry ends: a cut at or past it gives
    // 12, a shorter one gives 0.
    const size_t firstEntry = folder.Read("store").size();
    whole.SetString("b", "text");
    whole.Save();

    const std::string file = folder.Read("store");
    // Stops one byte short of the whole file, so even the longest cut lacks the end of "b" and
    // must not show it.
    for (size_t size = 0; size < file.size(); ++size) {
        const Preferences cut(folder.Write("cut", file.substr(0, size)));
        EXPECT_EQ(cut.GetInt("a"), size >= firstEntry ? 12 : 0);
        EXPECT_FALSE(cut.HasKey("b"));
    }
}

TEST(Preferences, AFieldWhoseCountLiesIsDamage) {
    const Testing::TempFolder folder;
    // A field is a byte count, a colon, the bytes and a newline. In turn: the count 1 stops inside
    // "12", 3 takes in the newline, 2 does so for the key, and the last file lacks its final
    // newline.
    for (const char* file : {"3:int\n1:a\n1:12\n", "3:int\n1:a\n3:12\n", "3:int\n2:a\n2:12\n", "3:int\n1:a\n2:12"}) {
        EXPECT_FALSE(Preferences(folder.Write("store", file)).HasKey("a")) << file;
    }
    EXPECT_EQ(Preferences(folder.Write("store", "3:int\n1:a\n2:12\n")).GetInt("a"), 12);
}

// A file that fails as it is opened or read gives the defaults, and the next save stores what was set since.
TEST(Preferences, AnUnreadableFileGivesTheDefaults) {
    const Testing::TempFolder folder;
    auto& faults = Local<FileFaults>();
    for (int n = 1; n <= 2; ++n) {
        Preferences stored(folder / "store");
        stored.SetInt("old", 1);
        stored.Save();
        // Armed only after the good save, so that the operations counted are those of the load
        // that follows.
        faults.FailNth(n, EIO, folder / "store");
        Preferences unreadable(folder / "store");
        // Shows that the fault struck, so the missing key below is due to it.
        ASSERT_EQ(faults.Injected(), 1) << n;
        EXPECT_FALSE(unreadable.HasKey("old")) << n;
        unreadable.SetInt("new", 2);
        unreadable.Save();
        EXPECT_EQ(Preferences(folder / "store").GetInt("new"), 2) << n;
        faults.SetRule({});
    }
    DestroyLocals();
}

// A damaged file gives what it can, and that comes back whole from the next save. Saving syncs, so only some do.
TEST(Preferences, ADamagedFileGivesWhatItCanAndSavesItWhole) {
    const Testing::TempFolder folder;
    Preferences sound(folder / "store");
    sound.SetString("name", std::string("a\0b\n:", 5));
    sound.SetInt("level", -3);
    sound.SetFloat("volume", 0.25f);
    sound.SetString("", "");
    sound.Save();
    const auto values = [](const Preferences& store) {
        return std::tuple(store.GetString("name"), store.GetInt("level"), store.GetFloat("volume"), store.HasKey(""));
    };
    int count = 0;
    Testing::Mutate(Testing::Mutator(folder.Read("store")), 300, [&](const std::string& bytes) {
        Preferences damaged(folder.Write("damaged", bytes));
        // What survives a mutation is not predicted; it only has to be the same after a save and a
        // fresh load.
        const auto read = values(damaged);
        if (++count % 10 != 0) return;
        damaged.SetInt("saved", 1);
        damaged.Save();
        EXPECT_EQ(values(Preferences(folder / "damaged")), read);
    });
}

TEST(Preferences, AFailedSaveIsMadeGoodByTheNext) {
    const Testing::TempFolder folder;
    Preferences store(folder / "data/store");
    store.SetInt("a", 1);
    // A plain file takes the folder's name, so data/store cannot be created until it is deleted.
    folder.Write("data", "a file where the folder belongs");
    EXPECT_THROW(store.Save(), Error);
    Files::Delete(folder / "data");
    // Nothing is set again before this call, so the value can only come from the changes the
    // failed save kept.
    store.Save();
    EXPECT_EQ(Preferences(folder / "data/store").GetInt("a"), 1);
}

// A save that fails at any step, or is killed at it, leaves the stored values of before or of after, whole; a failed
// one keeps its changes for the next.
TEST(Preferences, ASaveFailedOrKilledAtAnyStepLeavesTheOldValuesOrTheNew) {
    const Testing::TempFolder folder;
    // Loads the file anew at each call, so it tells what is on disk and not what the store under
    // test has in memory.
    const auto stored = [&] { return Preferences(folder / "store").GetString("name"); };
    const std::string oldName(5000, 'o'), newName(9000, 'n');
    // Each pass strikes one operation later. The loop ends with the first n that the save
    // outlives, after the failure half has run for that n too.
    for (int n = 1;; ++n) {
        Preferences store(folder / "store");
        store.SetString("name", oldName);
        store.Save();
        store.SetString("name", newName);
        const bool killed = Testing::KilledAtOperation(n, [&] { store.Save(); });
        EXPECT_TRUE(stored() == oldName || stored() == newName) << "killed at " << n;

        Local<FileFaults>().FailNth(n, ENOSPC);
        try {
            store.Save();
            // Reached only if Save did not throw, which is right only when the save had fewer than
            // n operations and no fault was injected.
            EXPECT_EQ(Local<FileFaults>().Injected(), 0) << "failure " << n << " was swallowed";
        } catch (const FileError& error) {
            EXPECT_TRUE(IsDiskFull(error));
            EXPECT_TRUE(stored() == oldName || stored() == newName) << "failed at " << n;
        }
        Local<FileFaults>().SetRule({});
        store.Save();
        EXPECT_EQ(stored(), newName);
        // Whatever a killed or failed save left beside the store must be gone after a good one.
        EXPECT_EQ(Files::List(folder.Path()), std::vector<std::string>{"store"});
        if (!killed) break;
    }
    DestroyLocals();
}

TEST(Preferences, ASaveOnAFullVolumeKeepsTheStoredValuesAndItsChanges) {
    // The callback returns its finding as text, empty for success; no result at all means that the
    // volume could not be set up, and the test is skipped.
    const auto found = Testing::OnSmallVolume(64 * 1024, [](const std::string& root) -> std::string {
        Preferences store(root + "/store");
        store.SetString("name", "old");
        store.Save();
        try {
            // Appends until one throws, which leaves too little room for the 8192 bytes saved
            // next.
            for (;;) Files::Append(root + "/filler", std::string(4096, 'f'));
        } catch (const FileError&) {
        }
        store.SetString("name", std::string(8192, 'n'));
        try {
            store.Save();
            return "a save fit on a full volume";
        } catch (const FileError& error) {
            if (!IsDiskFull(error)) return error.what();
        }
        if (Preferences(root + "/store").GetString("name") != "old") return "the stored value was damaged";
        Files::Delete(root + "/filler");
        store.Save();
        return Preferences(root + "/store").GetString("name").size() == 8192 ? "" : "the change was lost";
    });
    if (!found) GTEST_SKIP() << "no volume can be mounted here";
    EXPECT_EQ(*found, "");
}

}  // namespace
}  // namespace Engine
