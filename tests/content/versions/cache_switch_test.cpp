#include "content/versions/cache_switch.h"

#include <fstream>
#include <iterator>
#include <map>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "support/small_volume.h"
#include "support/temp_folder.h"

namespace Framework::HotUpdate {
namespace {

namespace Files = Engine::Files;

using Tree = std::map<std::string, std::string>;

/// A cache and an install that is ready for it, with a file that becomes a folder and a folder that becomes a file.
class Switching {
public:
    /// In a folder of its own, or at `root`.
    explicit Switching(const std::string& root = {})
        : layout{LayoutAt(root.empty() ? folder.Path() : root)}, cacheSwitch{layout} {
        for (const auto& [path, bytes] : kOld) Files::Write(layout.root + path, bytes);
        for (const auto& [path, bytes] : kNew) Files::Write(cacheSwitch.StagedRoot() + path, bytes);
    }

    std::vector<std::string> Places() const {
        return cacheSwitch.PlacesOf({"a.data", "dir/c.data", "file/inner", "folder", "version"}, {});
    }

    /// The cache's files, the install folder aside.
    Tree Cache() const {
        Tree files;
        for (const std::string& path : Files::ListTree(layout.root)) {
            if (!(layout.root + path).starts_with(layout.InstallFolder()))
                files[path] = Files::Read(layout.root + path);
        }
        return files;
    }

    /// From the nth file operation in the cache on, every one fails, as if the process had been killed there. Before
    /// each operation, a reader finds every file that a file replaces, old or new. Returns whether any failed.
    bool KilledAt(int n, const std::function<void()>& steps) const {
        bool killed = false;
        Engine::Local<Engine::FileFaults>().SetRule(
            [&, count = 0](std::string_view operation, const std::string&) mutable {
                ExpectFilesReplacedInOneStep();
                if (refusesLinks && operation == "link") return EPERM;
                killed = killed || ++count >= n;
                return killed ? EIO : 0;
            });
        try {
            steps();
        } catch (const std::exception&) {
            // The process ends here.
        }
        Engine::Local<Engine::FileFaults>().SetRule({});
        return killed;
    }

    /// At the nth file operation in the cache, the volume at `root` fills up, and what follows meets a full disk.
    /// Returns whether it came to that.
    static bool FilledAt(int n, const std::string& root, const std::function<void()>& steps) {
        bool filled = false;
        Engine::Local<Engine::FileFaults>().SetRule([&, count = 0](std::string_view, const std::string&) mutable {
            if (++count == n) filled = FillUp(root);
            return 0;
        });
        try {
            steps();
        } catch (const Engine::FileError&) {
            Engine::Local<Engine::FileFaults>().SetRule({});
            throw;
        }
        Engine::Local<Engine::FileFaults>().SetRule({});
        return filled;
    }

    /// Takes every block and every inode that is left, past the file operations.
    static bool FillUp(const std::string& root) {
        const std::string block(4096, 'f');
        const int filler = open((root + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (write(filler, block.data(), size) > 0) {
            }
        }
        close(filler);
        for (int i = 0;; ++i) {
            const int empty = open((root + "/filler" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0600);
            if (empty < 0) break;
            close(empty);
        }
        return true;
    }

    static void EmptyVolume(const std::string& root) {
        for (const std::string& name : Files::List(root)) Files::DeleteTree(root + "/" + name);
    }

    void ExpectFilesReplacedInOneStep() const {
        for (const std::string place : {"a.data", "version"}) {
            // Read past the file operations, whose rule this runs in.
            std::ifstream file(layout.root + place, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), {}};
            EXPECT_TRUE(bytes == kOld.at(place) || bytes == kNew.at(place)) << place << ": \"" << bytes << '"';
        }
    }

    static inline const Tree kOld{{"a.data", "old a"},
                                  {"dir/b.data", "old b"},
                                  {"file", "a file"},
                                  {"folder/x", "in a folder"},
                                  {"version", "1.0.1"}};
    static inline const Tree kNew{{"a.data", "new a"},     {"dir/b.data", "old b"},  {"dir/c.data", "new c"},
                                  {"file/inner", "inner"}, {"folder", "now a file"}, {"version", "1.0.2"}};

    static CacheLayout LayoutAt(const std::string& root) {
        return {root + "/cache/", root + "/cache/Temp", root + "/cache/InGameTemp"};
    }

    Testing::TempFolder folder;
    const CacheLayout layout;
    const CacheSwitch cacheSwitch;
    bool refusesLinks = false;
};

// A kill at any step of the switch, and then another at any step of the recovery that the next start makes, still
// ends in the old cache whole or the new one whole once a start gets through; and a file that replaces a file is
// never missing meanwhile, also where the file system has no links.
TEST(CacheSwitch, KillsDuringTheSwitchAndDuringItsRecoveryLeaveOneWholeCache) {
    const std::lock_guard pass(CacheSwitch::Passes());
    for (const bool refusesLinks : {false, true}) {
        bool switchWasKilled = true;
        for (int n = 1; switchWasKilled; ++n) {
            bool recoveryWasKilled = true;
            for (int m = 1; switchWasKilled && recoveryWasKilled; ++m) {
                SCOPED_TRACE(testing::Message() << (refusesLinks ? "no links, " : "") << "switch killed at " << n
                                                << ", recovery at " << m);
                Switching cache;
                cache.refusesLinks = refusesLinks;
                const auto places = cache.Places();
                switchWasKilled = cache.KilledAt(n, [&] { cache.cacheSwitch.Switch(places); });
                if (switchWasKilled) {
                    // The recovery takes the same steps with links or without.
                    recoveryWasKilled = !refusesLinks && cache.KilledAt(m, [&] { cache.cacheSwitch.Recover(); });
                    cache.cacheSwitch.Recover();
                }
                const Tree after = cache.Cache();
                EXPECT_TRUE(after == Switching::kOld || after == Switching::kNew) << testing::PrintToString(after);
                if (!switchWasKilled) {
                    EXPECT_EQ(after, Switching::kNew);
                }
                EXPECT_FALSE(Files::IsFolder(cache.layout.InstallFolder()));
                if (HasFailure()) return;
            }
        }
    }
}

/// What is wrong once a switch, or the recovery that its failure needs, has met a full disk: the switch either stands
/// whole or has failed and the recovery, in the same full disk, has put the old cache back whole.
std::string WholeAfterAFullDisk(const Switching& cache, const Tree& expected) {
    const Tree after = cache.Cache();
    if (after != expected) return fmt::format("the cache: {}", testing::PrintToString(after));
    if (Files::IsFolder(cache.layout.InstallFolder())) return "the install folder is left";
    return "";
}

// The disk fills up at any step of the switch, and at any step of the recovery of a switch killed at any step: the
// switch stands whole or fails, and the recovery that follows on the full disk puts the old cache back, where its
// rollback needed room and failed with part of the install in the cache.
TEST(CacheSwitch, AFullDiskAtAnyStepOfTheSwitchOrItsRecoveryLeavesOneWholeCache) {
    const auto found = Testing::OnSmallVolume(256 * 1024, [](const std::string& root) -> std::string {
        const std::lock_guard pass(CacheSwitch::Passes());
        for (int n = 1, filled = true; filled; ++n) {
            Switching cache(root);
            Tree expected = Switching::kNew;
            try {
                filled = Switching::FilledAt(n, root, [&] { cache.cacheSwitch.Switch(cache.Places()); });
            } catch (const Engine::FileError&) {
                expected = Switching::kOld;
                cache.cacheSwitch.Recover();
            }
            if (const std::string wrong = WholeAfterAFullDisk(cache, expected); !wrong.empty())
                return fmt::format("filled at step {} of the switch: {}", n, wrong);
            Switching::EmptyVolume(root);
        }
        for (int n = 1, killed = true; killed; ++n) {
            for (int m = 1, filled = true; killed && filled; ++m) {
                Switching cache(root);
                killed = cache.KilledAt(n, [&] { cache.cacheSwitch.Switch(cache.Places()); });
                // Without a journal, the switch has either not begun or ended.
                const bool isUnderWay = Files::IsFile(cache.layout.InstallFolder() + "journal");
                const Tree expected = isUnderWay ? Switching::kOld : cache.Cache();
                filled = Switching::FilledAt(m, root, [&] { cache.cacheSwitch.Recover(); });
                if (const std::string wrong = WholeAfterAFullDisk(cache, expected); !wrong.empty())
                    return fmt::format("killed at step {} of the switch, filled at {} of the recovery: {}", n, m,
                                       wrong);
                Switching::EmptyVolume(root);
            }
        }
        return "";
    });
    if (!found) GTEST_SKIP() << "no volume can be mounted here";
    EXPECT_EQ(*found, "");
}

// Where the disk ignores case, content named as a record in other letters would be written over the record itself, and
// a folder named as a download root would be deleted with the downloads.
TEST(CacheLayout, TheUpdatersOwnNamesAreReservedInAnyCase) {
    const Testing::TempFolder folder;
    const CacheLayout layout{folder / "cache/", folder / "cache/Temp", folder / "cache/InGameTemp"};
    for (const std::string name :
         {"version", "VERSION", "./Version", "6A298F0958E31D5580515C1D97981909", "D55A5A02E5A094DCD56E52C17542C827",
          "C8B1A3D4E5F60718293A4B5C6D7E8F90/journal", "Temp/1.zip", "temp/1.zip", "TEMP", "ingametemp/a"}) {
        EXPECT_TRUE(layout.IsReserved(name)) << name;
    }
    for (const std::string name : {"versions", "ui/version", "temporary/a", "ingame/temp"})
        EXPECT_FALSE(layout.IsReserved(name)) << name;
}

}  // namespace
}  // namespace Framework::HotUpdate
