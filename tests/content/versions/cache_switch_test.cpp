#include "content/versions/cache_switch.h"

#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "support/temp_folder.h"

namespace Framework::HotUpdate {
namespace {

namespace Files = Engine::Files;

using Tree = std::map<std::string, std::string>;

/// A cache and an install that is ready for it, with a file that becomes a folder and a folder that becomes a file.
class Switching {
public:
    Switching() {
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

    Testing::TempFolder folder;
    const CacheLayout layout{folder / "cache/", folder / "cache/Temp", folder / "cache/InGameTemp"};
    const CacheSwitch cacheSwitch{layout};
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
