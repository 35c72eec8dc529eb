/*
 * Runs client updates, and one direct bundle load, on archives that are damaged, oversized, oddly
 * named or deeply nested, each row under its own limits of memory and time. The table only
 * describes the rows: each function builds its own device, server and client when it is called. A
 * row whose update must fail goes through `ExpectRefused`, which compares the cache with a
 * snapshot taken beforehand and then installs a good release over the same server. A row whose
 * update must succeed publishes its release itself and reads the cache back. `StoredZip` writes
 * the archives whose entries share bytes or lack a name; the other archives come from
 * `Engine::WriteZip`.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <zlib.h>

#include "app/bounds/bounded_row.h"
#include "content/update/updating_client.h"
#include "content/update/zip_util.h"
#include "platform/archive/zip_writer.h"
#include "platform/assets/asset_bundle.h"
#include "platform/runtime/local.h"

namespace Testing {
namespace {

using Framework::HotUpdate::VersionMgr;

// Name of the cache file that holds the JSON list of the version and the cached `fileNames`. The
// constructor writes it, and the row that swaps files and folders parses it back.
const std::string kCacheList = "6a298f0958e31d5580515c1d97981909";
const std::string kLogic = "luascripts/64/logic.data";

/// A zip of stored entries, written by hand so that it can lie. With `shareFirst`, every entry's central record
/// points at the first entry's header and bytes, under its own name.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries, bool shareFirst = false) {
    // Appends the low `bytes` bytes of `value`, lowest first, as zip fields are stored: `put(out,
    // 0x0102, 2)` adds 02 and then 01. Higher bytes are dropped without a word, so the 2-byte
    // fields hold at most 65,535.
    const auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::string archive;
    std::string directory;
    std::uint32_t firstCrc = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Both branches give a pair by value, which the reference keeps alive for this pass. With
        // `shareFirst` the data is the first entry's whatever `entries[i]` holds, so sizes and
        // checksum describe the shared bytes. Only one copy of them lives at a time.
        const auto& [name, data] = shareFirst ? std::pair(entries[i].first, entries[0].second) : entries[i];
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
        if (i == 0) firstCrc = crc;
        // Taken before the local header is appended, so it is where this entry's header will
        // begin. A shared entry points at 0, the only local header in the archive.
        const auto offset = shareFirst ? 0 : static_cast<std::uint32_t>(archive.size());
        // The run of fields that local and central headers have in common, from the version needed
        // to the length of the extra field. Packed and unpacked size are equal because the entries
        // are stored, not compressed.
        const auto common = [&](std::string& out, const std::string& spelled) {
            put(out, 20, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0, 2), put(out, 0x21, 2);
            put(out, shareFirst ? firstCrc : crc, 4), put(out, static_cast<std::uint32_t>(data.size()), 4);
            put(out, static_cast<std::uint32_t>(data.size()), 4);
            put(out, static_cast<std::uint32_t>(spelled.size()), 2), put(out, 0, 2);
        };
        if (!shareFirst || i == 0) {
            put(archive, 0x04034b50, 4), common(archive, name), archive += name, archive += data;
        }
        // The central record has one more version field before the common run, and comment length,
        // disk number, attributes and header offset after it. The name comes last, since its
        // length is already in the common run.
        put(directory, 0x02014b50, 4), put(directory, 20, 2), common(directory, name);
        put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 4);
        put(directory, offset, 4), directory += name;
    }
    // Must be read before the directory is appended: the end record needs the position at which
    // the directory starts.
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    const auto count = static_cast<std::uint32_t>(entries.size());
    archive += directory;
    put(archive, 0x06054b50, 4), put(archive, 0, 2), put(archive, 0, 2), put(archive, count, 2), put(archive, count, 2);
    put(archive, static_cast<std::uint32_t>(directory.size()), 4), put(archive, directoryOffset, 4), put(archive, 0, 2);
    return archive;
}

/// `count` entries, all of them the same `size` bytes of noise in the archive.
std::string SharedNoise(int count, std::size_t size) {
    // The first entry is always there, even for a `count` of 0. The others carry no data, as
    // `StoredZip` gives them the first one's: 200 entries of 1 MiB claim 200 MiB in an archive of
    // little more than 1 MiB.
    std::vector<std::pair<std::string, std::string>> entries{{"noise/00000.data", NoiseBytes(size)}};
    for (int i = 1; i < count; ++i) entries.emplace_back(fmt::format("noise/{:05}.data", i), "");
    return StoredZip(entries, true);
}

/// Every file and folder under `root` with its bytes, folders ending in "/". The downloads, which a failed install
/// keeps for its retry, are left out.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Paths are relative to `root`, so that two snapshots compare equal by name and bytes
        // alone. The slash on folders tells an empty folder from an empty file and shows a folder
        // left behind by a failed install.
        const std::string path = std::filesystem::relative(entry.path(), root).string();
        if (path.starts_with("Temp")) continue;
        paths[path + (entry.is_directory() ? "/" : "")] = entry.is_directory() ? "" : Engine::Files::Read(entry.path());
    }
    return paths;
}

/// A device on 1.0.1 with cached logic, a file and a folder, whose server offers 1.0.2.
class InstallRow {
public:
    // The members, the client among them, exist before these files are written. The list names
    // exactly the three files written below it.
    InstallRow() {
        Engine::Files::Write(device.Cache("version"), R"({"version":"1.0.1"})");
        Engine::Files::Write(device.Cache(kCacheList),
                             R"({"version":"1.0.1","fileNames":[")" + kLogic + R"(","ui/main.data","art/a.data"]})");
        Engine::Files::Write(device.Cache(kLogic), Engine::WriteZip({{"logic/main.lua.bytes", "old logic"}}));
        Engine::Files::Write(device.Cache("ui/main.data"), "old ui");
        Engine::Files::Write(device.Cache("art/a.data"), "old art");
        // Has to come after the last write, or the untouched cache would differ from it.
        before = Snapshot(device.Cache());
    }

    /// The update of `release` fails as a damaged install: the cache is as it was, and a later good try succeeds.
    void ExpectRefused(const Release& release) {
        // Publishing replaces nothing in the cache; the change, if any, comes from `Update`, whose
        // result is 13 for the failure here and 15 for a finished install.
        release.PublishOn(server);
        EXPECT_EQ(client.Update(), 13);
        EXPECT_EQ(client.Eval<int>("last(13)[1]"), 6) << "a damaged install";
        EXPECT_EQ(device.StoredVersion(), "1.0.1");
        EXPECT_EQ(VersionMgr::Instance().LocalVersion(), "1.0.1");
        // Compared as a bool, so that a failure prints one line and not the bytes of both maps.
        EXPECT_TRUE(Snapshot(device.Cache()) == before) << "the cache changed";

        // The good release has the same version number as the refused one, so a failed try that
        // left 1.0.2 recorded anywhere, or spoiled a file for the retry, shows up here. Limits
        // that a row has lowered still hold, so this release must fit them.
        good.PublishOn(server);
        ASSERT_EQ(client.Update(), 15);
        EXPECT_EQ(device.StoredVersion(), "1.0.2");
        EXPECT_EQ(Engine::Files::Read(device.Cache(kLogic)), good.files[0].bytes);
        EXPECT_EQ(Engine::Files::Read(device.Cache("ui/main.data")), "new ui");
    }

    // A release of 1.0.2 whose one file is the given archive.
    Release PatchOf(std::string archive) const { return {"1.0.2", {{"patch.zip", std::move(archive), 1}}}; }

    // The order of the members matters: the client is built from the device and the server and is
    // destroyed before them, and `good` copies `newLogic`, which must be initialised first.
    // `ExpectRefused` also relies on the logic being `files[0]` of `good`.
    Device device;
    HttpServer server;
    UpdatingClient client{device, server};
    std::map<std::string, std::string> before;
    const std::string newLogic = Engine::WriteZip({{"logic/main.lua.bytes", "new logic"}});
    const Release good{"1.0.2", {{kLogic, newLogic, 1}, {"ui/main.data", "new ui", 2}}};
};

/// The new logic, and one entry that cannot be placed, or is damaged.
BoundedRow Unplaceable(std::string name, std::function<std::string(const std::string& newLogic)> archive) {
    // The archive is built when the row runs, inside its limits, and not with the table. The
    // callers put the good logic before the bad entry, so an install that placed entries as it met
    // them would leave new logic in the cache and fail the comparison.
    return {std::move(name), {64, 20}, [archive = std::move(archive)] {
                InstallRow row;
                row.ExpectRefused(row.PatchOf(archive(row.newLogic)));
            }};
}

}  // namespace

std::vector<BoundedRow> InstallRows() {
    using Files = std::vector<Engine::ZipInput>;
    // 3,000 levels make 6,000 characters. The row's lambda copies the string, because it runs
    // after this function has returned.
    std::string deep;
    for (int level = 0; level < 3000; ++level) deep += "d/";
    return {
        Unplaceable("InstallWithANameTooLongForTheDisk",
                    [](const std::string& logic) {
                        // A single name of 305 characters; common file systems stop at 255 bytes.
                        return Engine::WriteZip(Files{{kLogic, logic}, {std::string(300, 'n') + ".data", "x"}});
                    }),
        Unplaceable("InstallWithANameOfThreeThousandLevels",
                    [deep](const std::string& logic) {
                        return Engine::WriteZip(Files{{kLogic, logic}, {deep + "f.data", "x"}});
                    }),
        Unplaceable("InstallWithAFileInsideAFileOfTheSameArchive",
                    [](const std::string& logic) {
                        // `x.data` would have to be a file and a folder at once. Within one
                        // archive that is refused, while between two archives of an update the
                        // later one wins, as a row below checks.
                        return Engine::WriteZip(Files{{kLogic, logic}, {"x.data", "x"}, {"x.data/y.data", "y"}});
                    }),
        Unplaceable("InstallWithAnEntryWithoutAName",
                    [](const std::string& logic) {
                        return StoredZip({{kLogic, logic}, {"", "x"}});
                    }),
        {"InstallOfManyNamesOfThousandsOfLevels",
         {64, 5},
         [] {
             // Each too long for any disk, and each step from a folder to the one above it a copy of its own.
             InstallRow row;
             std::string levels;
             // Each name has 4 + 32,000 + 6 = 32,010 characters, which still fits the 16-bit name
             // length of a zip. The numbered first folder keeps the 100 paths from sharing any
             // folder.
             for (int level = 0; level < 16'000; ++level) levels += "d/";
             Files entries{{kLogic, row.newLogic}};
             for (int i = 0; i < 100; ++i) entries.push_back({fmt::format("{:03}/{}f.data", i, levels), "x"});
             row.ExpectRefused(row.PatchOf(Engine::WriteZip(entries)));
         }},
        {"InstallOfDeepTreesOfLongNames",
         {.memoryMiB = 32, .seconds = 90, .ofProcessor = true},
         [] {
             // Each tree has as many bytes in the names of its folders as its depth squared. None has to be held. The
             // system's walks of such paths take some 15 s of processor time, and each new folder's sync waits on the
             // disk besides.
             InstallRow row;
             std::string levels;
             for (int level = 0; level < 1'800; ++level) levels += "d/";
             Files entries;
             // The folder paths of one tree add up to about 1,800 × 1,801 = 3.2 million bytes,
             // those of all 12 to some 39 million: more than the row's 32 MiB, so an install that
             // kept them all would fail. Each file's path has 3 + 3,600 + 6 = 3,609 characters,
             // and this install must succeed.
             for (int i = 0; i < 12; ++i) entries.push_back({fmt::format("{:02}/{}f.data", i, levels), "x"});
             const Release deep{"1.0.2", {{"deep.zip", Engine::WriteZip(entries), 1}, {kLogic, row.newLogic, 2}}};
             deep.PublishOn(row.server);
             ASSERT_EQ(row.client.Update(), 15);
             EXPECT_EQ(Engine::Files::Read(row.device.Cache("00/" + levels + "f.data")), "x");
         }},
        {"InstallOfAScriptBundleThatDoesNotOpen",
         {64, 20},
         [] {
             InstallRow row;
             // The good file comes before the broken bundle, so the comparison also catches an
             // install that keeps the one and refuses the other.
             row.ExpectRefused({"1.0.2", {{"ui/main.data", "new ui", 1}, {kLogic, NoiseBytes(20), 2}}});
         }},
        {"InstallOfAScriptBundleTooLargeToLoad",
         {64, 20},
         [] {
             InstallRow row;
             // The good release in `ExpectRefused` runs under this limit too and passes, as its
             // script is 9 bytes long; the 2,000 bytes of noise do not.
             Engine::Local<Engine::AssetBundleLimits>().maxUnpackedBytes = 1000;
             const std::string large = Engine::WriteZip({{"logic/main.lua.bytes", NoiseBytes(2000)}});
             const std::string errors = ConsoleErrorsOf([&] {
                 row.ExpectRefused({"1.0.2", {{"ui/main.data", "new ui", 1}, {kLogic, large, 2}}});
             });
             EXPECT_THAT(errors, testing::HasSubstr("it unpacks to more than 1000 bytes"));
         }},
        {"InstallOfAScriptBundleOfTwoSpellingsOfOneName",
         {64, 20},
         [] {
             InstallRow row;
             const std::string twins = Engine::WriteZip({{"logic/main.lua.bytes", "a"}, {"Logic/Main.lua.bytes", "b"}});
             // The captured errors span the refused update and the good one after it, hence the
             // search for a part of the text.
             const std::string errors = ConsoleErrorsOf([&] {
                 row.ExpectRefused({"1.0.2", {{"ui/main.data", "new ui", 1}, {kLogic, twins, 2}}});
             });
             EXPECT_THAT(errors, testing::HasSubstr(R"(entries "logic/main.lua.bytes" and "Logic/Main.lua.bytes")"));
         }},
        {"InstallWhoseEntriesShareTheirBytes",
         {64, 20},
         [] {
             // 200 MiB from an archive of 1 MiB.
             InstallRow row;
             const std::string errors =
                 ConsoleErrorsOf([&] { row.ExpectRefused(row.PatchOf(SharedNoise(200, 1 << 20))); });
             EXPECT_THAT(errors, testing::HasSubstr("overlap"));
         }},
        {"InstallOfAnEntryPastTheRatio",
         {64, 20},
         [] {
             InstallRow row;
             const std::string errors = ConsoleErrorsOf([&] {
                 // 8 MiB is 8,388,608 bytes, so the ratio is passed once the zeros pack into fewer
                 // than 83,886 bytes.
                 row.ExpectRefused(row.PatchOf(Engine::WriteZip(Files{{"zeros.data", std::string(8 << 20, '\0')}})));
             });
             EXPECT_THAT(errors, testing::HasSubstr("unpacks to more than 100 times"));
         }},
        {"InstallOfManyEntriesEachUnderTheRatiosFloor",
         {64, 20},
         [] {
             // 12.5 MiB from an archive of a few dozen KiB, in entries that are each too small for the ratio.
             InstallRow row;
             Files zeros;
             // No entry trips the check on its own, so the sum over the archive must: 200 × 64 KiB
             // is 13,107,200 bytes, over 100 times any archive smaller than 131,072 bytes.
             for (int i = 0; i < 200; ++i)
                 zeros.push_back({fmt::format("zeros/{:03}.data", i), std::string(64 << 10, '\0')});
             const std::string errors =
                 ConsoleErrorsOf([&] { row.ExpectRefused(row.PatchOf(Engine::WriteZip(zeros))); });
             EXPECT_THAT(errors, testing::HasSubstr("the archive unpacks to more than 100 times"));
         }},
        {"InstallOfAnEntryThatClaimsMoreThanTheArchiveHolds",
         {64, 20},
         [] {
             // Its packed size, a lie past the archive's end, would let it pass the ratio.
             InstallRow row;
             std::string archive = Engine::WriteZip(Files{{"zeros.data", std::string(8 << 20, '\0')}});
             const auto claim = [&](std::size_t at) { archive.replace(at, 4, std::string("\xF0\xFF\xFF\x7F", 4)); };
             // The packed size stands at byte 18 of a local header, here the archive's first, and
             // at byte 20 of a central record, which has one more version field. Both get the same
             // claim, so the two headers agree with each other.
             claim(18);
             claim(archive.find("PK\x01\x02") + 20);
             row.ExpectRefused(row.PatchOf(archive));
         }},
        {"InstallPastItsTotal",
         {64, 20},
         [] {
             InstallRow row;
             Engine::Local<Framework::UnpackLimits>().maxUpdateBytes = 1 << 20;
             const std::string errors = ConsoleErrorsOf([&] {
                 // Each file fits the total of 1,048,576 bytes alone; together they make
                 // 1,200,000, so only a count across the whole update refuses them.
                 row.ExpectRefused(
                     {"1.0.2", {{"a.data", NoiseBytes(600'000), 1}, {"b.data", NoiseBytes(600'000, 2), 2}}});
             });
             EXPECT_THAT(errors, testing::HasSubstr("the update unpacks to more than 1048576 bytes"));
         }},
        {"InstallThatTurnsFilesIntoFoldersAndFoldersIntoFiles",
         {64, 20},
         [] {
             // Against the cache, and between two archives of the update, the later one winning.
             InstallRow row;
             // Three swaps: the cached file `ui/main.data` becomes a folder, the cached folder
             // `art` becomes a file, and `new.data` is a file in the first archive and a folder in
             // the second.
             const Release release{
                 "1.0.2",
                 {{"first.zip",
                   Engine::WriteZip(
                       Files{{"ui/main.data/inner.data", "inner"}, {"art", "art file"}, {"new.data", "file first"}}),
                   1},
                  {"second.zip", Engine::WriteZip(Files{{"new.data/later.data", "folder later"}}), 2}}};
             release.PublishOn(row.server);
             ASSERT_EQ(row.client.Update(), 15);
             EXPECT_EQ(row.device.StoredVersion(), "1.0.2");
             auto after = Snapshot(row.device.Cache());
             const auto list = Framework::HotUpdate::LocalCacheVersionData::FromJson(after.at(kCacheList));
             // `art/a.data` and the plain file `new.data` must be gone from the list, or it would
             // name files that no longer exist. The logic, which the update does not touch, stays.
             EXPECT_THAT(list.fileNames, testing::UnorderedElementsAre(kLogic, "ui/main.data/inner.data", "art",
                                                                       "new.data/later.data"));
             // The list and the version are checked above; what is left must match exactly, so a
             // stale file or folder fails the row.
             after.erase(kCacheList);
             after.erase("version");
             EXPECT_THAT(after, testing::UnorderedElementsAre(
                                    testing::Pair("art", "art file"), testing::Pair("luascripts/", ""),
                                    testing::Pair("luascripts/64/", ""), testing::Pair(kLogic, row.before.at(kLogic)),
                                    testing::Pair("ui/", ""), testing::Pair("ui/main.data/", ""),
                                    testing::Pair("ui/main.data/inner.data", "inner"), testing::Pair("new.data/", ""),
                                    testing::Pair("new.data/later.data", "folder later")));
             // The lookup ignores case and returns the name as it is stored. It must know the new
             // files and have forgotten the replaced ones without a restart.
             EXPECT_EQ(VersionMgr::Instance().FindLocalCacheFile("UI/Main.data/Inner.data"), "ui/main.data/inner.data");
             EXPECT_FALSE(VersionMgr::Instance().IsLocalCacheFile("art/a.data"));
         }},
        {"InstallOfANameThatIsNotText",
         {64, 20},
         [] {
             // Archives may spell names in any code page, and the install's own records must keep them as they are.
             InstallRow row;
             // The byte B1 cannot begin a character in UTF-8, so a step that checks or converts
             // names as UTF-8 would refuse or alter this one.
             row.PatchOf(Engine::WriteZip(Files{{"\xb1\xed.data", "code page 936"}})).PublishOn(row.server);
             ASSERT_EQ(row.client.Update(), 15);
             EXPECT_EQ(Engine::Files::Read(row.device.Cache("\xb1\xed.data")), "code page 936");
         }},
        {"BundleWhoseEntriesShareTheirBytes",
         {64, 10},
         [] {
             // 200 MiB from a bundle of 1 MiB, refused before it is read.
             const Device device;
             const HttpServer server;
             UpdatingClient client(device, server);
             // No update takes part here: the bundle goes straight to the loader, which must
             // return null and report the overlap.
             const std::string errors = ConsoleErrorsOf(
                 [] { EXPECT_EQ(Engine::AssetBundle::LoadFromMemory(SharedNoise(200, 1 << 20), "shared"), nullptr); });
             EXPECT_THAT(errors, testing::HasSubstr("overlap"));
         }},
    };
}

}  // namespace Testing
