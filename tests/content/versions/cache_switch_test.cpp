#include "content/versions/cache_switch.h"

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

    /// From the nth file operation in the cache on, every one fails, as if the process had been killed there.
    /// Returns whether any failed.
    static bool KilledAt(int n, const std::function<void()>& steps) {
        auto& faults = Engine::Local<Engine::FileFaults>();
        faults.SetRule([n, count = 0](std::string_view, const std::string&) mutable { return ++count >= n ? EIO : 0; });
        try {
            steps();
        } catch (const std::exception&) {
            // The process ends here.
        }
        const bool killed = faults.Injected() > 0;
        faults.SetRule({});
        return killed;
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
};

// A kill at any step of the switch, and then another at any step of the recovery that the next start makes, still
// ends in the old cache whole or the new one whole once a start gets through.
TEST(CacheSwitch, KillsDuringTheSwitchAndDuringItsRecoveryLeaveOneWholeCache) {
    const std::lock_guard pass(CacheSwitch::Passes());
    for (int n = 1;; ++n) {
        bool recoveryWasKilled = true;
        for (int m = 1; recoveryWasKilled; ++m) {
            SCOPED_TRACE(testing::Message() << "switch killed at " << n << ", recovery at " << m);
            const Switching cache;
            const auto places = cache.Places();
            if (!Switching::KilledAt(n, [&] { cache.cacheSwitch.Switch(places); })) {
                EXPECT_EQ(cache.Cache(), Switching::kNew);
                return;
            }
            recoveryWasKilled = Switching::KilledAt(m, [&] { cache.cacheSwitch.Recover(); });
            cache.cacheSwitch.Recover();
            const Tree after = cache.Cache();
            EXPECT_TRUE(after == Switching::kOld || after == Switching::kNew) << testing::PrintToString(after);
            EXPECT_FALSE(Files::IsFolder(cache.layout.InstallFolder()));
            if (HasFailure()) return;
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
