#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/archive/gzip.h"
#include "platform/archive/local_address.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_writer.h"
#include "platform/files/file_faults.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "support/mutations.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

constexpr std::size_t kUnlimited = std::string::npos;

std::string LongText() {
    std::string text;
    for (int i = 0; i < 40'000; ++i) text += std::to_string(i * 7919);
    return text;
}

int RunIn(const Testing::TempFolder& folder, std::string_view command) {
    return std::system(fmt::format("cd {} && {}", folder.Path(), command).c_str());
}

TEST(Zip, WhatIsWrittenOpensWithUnzipAndWithTheReader) {
    const std::vector<ZipInput> inputs = {{"z/文本.txt", LongText()}, {"a", "stored", false}, {"empty", ""}};
    const Testing::TempFolder folder;
    const ZipReader reader = ZipReader::FromFile(folder.Write("a.zip", WriteZip(inputs)));

    EXPECT_EQ(RunIn(folder, "unzip -tqq a.zip"), 0);
    ASSERT_EQ(reader.Entries().size(), inputs.size());
    for (const ZipEntry& entry : reader.Entries()) {
        EXPECT_EQ(entry.name, inputs[entry.index].name);
        EXPECT_EQ(reader.Read(entry), inputs[entry.index].bytes);
    }
    EXPECT_TRUE(ZipReader::FromMemory(WriteZip({})).Entries().empty());
    EXPECT_THROW(WriteZip({{"twice", ""}, {"twice", ""}}), Error);
}

TEST(Zip, ArchivesOfTheZipCommandOpen) {
    // Its local headers carry other extra fields than its directory, and a piped archive has data descriptors and,
    // with -fz, 64-bit fields.
    const Testing::TempFolder folder;
    folder.Write("tree/a.txt", LongText());
    folder.Write("tree/b/c.txt", "c");
    ASSERT_EQ(RunIn(folder, "zip -qr tree.zip tree && cat tree/a.txt | zip -q -fz - - > piped.zip"), 0);
    const ZipReader tree = ZipReader::FromFile(folder / "tree.zip");
    EXPECT_EQ(tree.Read(*tree.Find("tree/b/c.txt")), "c");
    const ZipReader piped = ZipReader::FromFile(folder / "piped.zip");
    EXPECT_EQ(piped.Read(piped.Entries().at(0)), LongText());

    // The library would unpack this too: a megabyte of zeros takes 200 bytes.
    folder.Write("zeros", std::string(1 << 20, '\0'));
    ASSERT_EQ(RunIn(folder, "zip -q -Z bzip2 bzip2.zip zeros"), 0);
    EXPECT_THAT([&] { ZipReader::FromFile(folder / "bzip2.zip"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("packed by method 12, not stored or deflated")));
}

TEST(Zip, TheBytesDoNotDependOnTheTimeZone) {
    const auto writeIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        return WriteZip({{"a", "text"}});
    };
    EXPECT_EQ(writeIn("EAST-8"), writeIn("WEST+7"));
    unsetenv("TZ");
    tzset();
}

TEST(Zip, DamageIsAnErrorAndNeverGivesMoreThanDeclared) {
    const std::string good = WriteZip({{"a", std::string(1000, 'x')}});
    const std::size_t directory = good.rfind("PK\x01\x02");
    const auto changed = [&](std::size_t offset, char value) { return std::string(good).replace(offset, 1, 1, value); };
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut", good.substr(0, good.size() - 10)},
        {"checksum", changed(directory + 16, 0x55)},
        {"declared shorter", changed(directory + 25, 0)},
        {"declared longer", changed(directory + 27, 0x70)},
        {"offset", changed(directory + 44, 0x70)},
        // The library would give the name only up to the NUL.
        {"a NUL in the name", changed(directory + 46, 0)},
    };
    for (const auto& [what, bytes] : cases) {
        const auto extract = [&] {
            const ZipReader reader = ZipReader::FromMemory(bytes);
            const ZipEntry& entry = reader.Entries().at(0);
            reader.Extract(entry, [&](std::string_view piece) { EXPECT_LE(piece.size(), entry.size); });
        };
        EXPECT_THROW(extract(), Error) << what;
    }
}

TEST(Zip, EntriesWhoseBytesOverlapAreRefusedOnOpening) {
    const std::string good = WriteZip({{"a", std::string(100, 'a'), false}, {"b", std::string(100, 'b'), false}});
    const std::size_t first = good.find("PK\x01\x02");
    const std::size_t second = good.find("PK\x01\x02", first + 1);
    const auto put = [](std::string bytes, std::size_t at, std::uint32_t value, int width = 4) {
        for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    const auto patched = [&](std::size_t at, std::uint32_t value) { return put(good, at, value); };
    // The comment holds the sound directory and an end record that the library passes by for its impossible size.
    const auto behindASoundDirectory = [&](std::string bytes) {
        const std::size_t end = good.rfind("PK\x05\x06");
        const std::string sound = good.substr(first, end - first);
        const std::string soundEnd = put(put(good.substr(end), 16, good.size()), 12, 0x7FFFFFFF);
        return put(bytes, end + 20, sound.size() + soundEnd.size(), 2) + sound + soundEnd;
    };
    // The library takes a 64-bit end record whenever its locator is there, though the short record names the sound
    // directory that follows the bad one.
    const auto behindAShortEndRecord = [&](std::string bytes) {
        const std::size_t end = good.rfind("PK\x05\x06");
        bytes.resize(end);
        bytes += good.substr(first, end - first);
        std::string record = std::string("PK\x06\x06") + std::string(52, '\0');
        for (const auto& [at, value] :
             {std::pair<std::size_t, std::size_t>{4, 44}, {24, 2}, {32, 2}, {40, end - first}, {48, first}})
            record = put(record, at, value);
        const std::string locator = put(put(std::string("PK\x06\x07") + std::string(16, '\0'), 8, bytes.size()), 16, 1);
        return bytes + record + locator + put(good.substr(end), 16, end);
    };
    // The library finds an end record a little further back than the longest comment reaches, and prefers the
    // directory that it names, whose entries' headers agree with it, to one behind whose records lie other headers.
    const auto beforeTheLongestComment = [&] {
        const auto little = [&](std::uint64_t value, int width) {
            return put(std::string(width, '\0'), 0, value, width);
        };
        const auto header = [&](const std::string& name, const std::string& data) {
            return "PK\x03\x04" + little(20, 2) + std::string(12, '\0') + little(data.size(), 4) +
                   little(data.size(), 4) + little(name.size(), 2) + little(0, 2) + name + data;
        };
        const auto record = [&](const std::string& name, const std::string& data, std::size_t offset) {
            return "PK\x01\x02" + little(20, 2) + little(20, 2) + std::string(12, '\0') + little(data.size(), 4) +
                   little(data.size(), 4) + little(name.size(), 2) + std::string(12, '\0') + little(offset, 4) + name;
        };
        const auto endRecord = [&](std::size_t size, std::size_t offset) {
            return "PK\x05\x06" + std::string(4, '\0') + little(2, 2) + little(2, 2) + little(size, 4) +
                   little(offset, 4) + little(0, 2);
        };
        const std::string nested = header("b", std::string(50, 'y')), other(50, 'z');
        std::string bytes = header("a", nested);
        const std::size_t otherA = bytes.size();
        bytes += header("q", nested) + std::string(10, '\0');
        const std::size_t otherB = bytes.size();
        bytes += header("r", other);
        const std::string overlapping = record("a", nested, 0) + record("b", std::string(50, 'y'), 31);
        bytes += overlapping + endRecord(overlapping.size(), bytes.size());
        const std::size_t farEnd = bytes.size() - 22;
        const std::string apart = record("a", nested, otherA) + record("b", other, otherB);
        bytes.resize(farEnd + 65558 - apart.size() - 22, '\0');
        return bytes + apart + endRecord(apart.size(), bytes.size());
    };
    const std::pair<const char*, std::string> cases[] = {
        {"one header for both", patched(second + 42, 0)},
        {"a record that claims its neighbour's header", patched(first + 20, 100 + 1)},
        {"behind a sound directory in the comment", behindASoundDirectory(patched(second + 42, 0))},
        {"behind a short end record", behindAShortEndRecord(patched(second + 42, 0))},
        {"before the longest comment", beforeTheLongestComment()},
    };
    for (const auto& [what, bytes] : cases) {
        try {
            ZipReader::FromMemory(bytes);
            ADD_FAILURE() << what << " opened";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("overlap")) << what;
        }
    }
    const ZipReader reader = ZipReader::FromMemory(good);
    EXPECT_EQ(reader.Read(reader.Entries().at(1)), std::string(100, 'b'));
}

// An update may put another archive in the place of one while it is opened. The checks and the library read the
// same file: checks of the first let the library read entries of the second that overlap, one header for both.
TEST(Zip, AnArchiveReplacedWhileItOpensIsReadAsItWasOpened) {
    const std::string good = WriteZip({{"a", std::string(100, 'a'), false}, {"b", std::string(100, 'b'), false}});
    std::string overlapping = good;
    const std::size_t second = good.find("PK\x01\x02", good.find("PK\x01\x02") + 1);
    std::fill_n(&overlapping[second + 42], 4, '\0');  // Its local header is the first one's.
    const Testing::TempFolder folder;
    const std::string path = folder.Write("package.zip", good);
    auto& faults = Local<FileFaults>();
    bool replaced = false;
    faults.SetRule([&](std::string_view operation, const std::string& at) {
        if (operation == "read" && at == path && !std::exchange(replaced, true)) Files::Replace(path, overlapping);
        return 0;
    });

    const ZipReader reader = ZipReader::FromFile(path);
    faults.SetRule({});
    ASSERT_TRUE(replaced);
    EXPECT_EQ(reader.Read(*reader.Find("a")), std::string(100, 'a'));
    EXPECT_EQ(reader.Read(*reader.Find("b")), std::string(100, 'b'));
    EXPECT_THAT([&] { ZipReader::FromFile(path); }, testing::ThrowsMessage<Error>(testing::HasSubstr("overlap")));
    DestroyLocals();
}

// What is opened is what is checked: a pipe put in the archive's place after any check is refused, not waited on for a
// writer, nor taken for an archive.
TEST(Zip, APipeThatTookTheArchivesPlaceIsRefused) {
    const Testing::TempFolder folder;
    const std::string path = folder.Write("package.zip", WriteZip({{"a", "a"}}));
    int writer = -1;
    Local<FileFaults>().SetRule([&](std::string_view operation, const std::string& at) {
        if (operation == "open" && at == path && writer < 0) {
            unlink(path.c_str());
            mkfifo(path.c_str(), 0600);
            // A writer that stays, so that an open that waits for one returns.
            writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
        }
        return 0;
    });
    try {
        ZipReader::FromFile(path);
        ADD_FAILURE() << "the pipe was opened as an archive";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Code(), EINVAL);
    }
    Local<FileFaults>().SetRule({});
    close(writer);
    DestroyLocals();
}

// The library reads the directory of every end record in the last 64 KiB, and so does the check of spans: under the
// sanitizers, 400 records there that each named a later entry of a directory of 4,000 took 38 s to open, and 2,900 that
// each declared 65,535 entries over 4 MB took 18 s. Archives kept whole as the last entries bring end records of their
// own, which list no more than they hold.
TEST(Zip, EndRecordsWhoseDirectoriesTakeMoreThanTheArchiveAreRefused) {
    const std::string inner = WriteZip({{"a", "text"}});
    std::vector<ZipInput> archives;
    for (int i = 0; i < 12; ++i) archives.push_back({fmt::format("inner{}.zip", i), inner, false});
    const ZipReader outer = ZipReader::FromMemory(WriteZip(archives));
    EXPECT_EQ(outer.Read(outer.Entries().back()), inner);

    std::vector<ZipInput> empty;
    for (int i = 0; i < 100; ++i) empty.push_back({std::to_string(i), "", false});
    const std::string good = WriteZip(empty);
    const std::size_t end = good.rfind("PK\x05\x06");
    const std::string record = good.substr(end);
    std::string copies = good;
    copies[end + 20] = static_cast<char>(3 * record.size());
    copies += record + record + record;
    const Testing::TempFolder folder;
    EXPECT_EQ(ZipReader::FromFile(folder.Write("good.zip", good)).Entries().size(), 100u);
    const auto refused = testing::ThrowsMessage<Error>(
        testing::HasSubstr(fmt::format("its end records name directories of more than its {} bytes", copies.size())));
    EXPECT_THAT([&] { ZipReader::FromMemory(copies); }, refused);
    EXPECT_THAT([&] { ZipReader::FromFile(folder.Write("copies.zip", copies)); }, refused);
}

// A comment may hold what looks like an end record behind the locator of a 64-bit one far past the archive's end.
// Both pass it by, whether the archive lies in memory or in a file, where the file's read of it raised.
TEST(Zip, ALocatorInTheCommentThatPointsFarPastTheEndIsPassedBy) {
    const std::string good = WriteZip({{"a", "text"}});
    const std::size_t end = good.rfind("PK\x05\x06");
    std::string locator = std::string("PK\x06\x07") + std::string(16, '\0');
    std::fill_n(&locator[8], 8, '\xFF');  // The 64-bit record's offset.
    std::string endRecord = good.substr(end);
    std::fill_n(&endRecord[12], 4, '\xFF');  // A directory larger than the archive, which the library passes by.
    const std::string comment = locator + endRecord;
    std::string bytes = good;
    bytes[end + 20] = static_cast<char>(comment.size());
    bytes += comment;
    const Testing::TempFolder folder;
    for (const ZipReader& reader : {ZipReader::FromMemory(bytes), ZipReader::FromFile(folder.Write("a.zip", bytes))})
        EXPECT_EQ(reader.Read(*reader.Find("a")), "text");
}

TEST(Zip, AnArchivePastTheShortRecordsCountOfEntriesOpens) {
    std::vector<ZipInput> entries;
    for (int i = 0; i < 70'000; ++i) entries.push_back({std::to_string(i), "", false});
    const std::string bytes = WriteZip(entries);
    ASSERT_NE(bytes.find("PK\x06\x06"), std::string::npos) << "no 64-bit end record";
    EXPECT_EQ(ZipReader::FromMemory(bytes).Entries().size(), entries.size());
}

TEST(Gzip, AgreesWithTheGzipCommandBothWays) {
    const Testing::TempFolder folder;
    const std::string text = LongText();
    folder.Write("ours.gz", Gzip(text));
    ASSERT_EQ(RunIn(folder, "gzip -d ours.gz && gzip -c ours > theirs.gz"), 0);
    const std::string theirs = folder.Read("theirs.gz");

    EXPECT_EQ(folder.Read("ours"), text);
    EXPECT_EQ(Gunzip(theirs + Gzip("") + Gzip("more"), kUnlimited), text + "more");
    // After a member, only another member may follow: not a stray byte, padding, or a start of one.
    for (const std::string& bad : {theirs.substr(0, theirs.size() - 1), std::string(), text, theirs + "x",
                                   theirs + std::string(8, '\0'), theirs + "\x1f", theirs + "\x1f\x8b"}) {
        EXPECT_THROW(Gunzip(bad, kUnlimited), Error) << bad.size();
    }
}

TEST(Gzip, UnpacksUpToItsBoundOverAllMembers) {
    const std::string twoMembers = Gzip(std::string(20'000, 'a')) + Gzip(std::string(20'000, 'b'));
    EXPECT_EQ(Gunzip(twoMembers, 40'000).size(), 40'000u);
    EXPECT_THAT([&] { Gunzip(twoMembers, 39'999); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("unpacks to more than 39999 bytes")));
}

// A damaged archive raises, or gives entries no longer than they declare.
TEST(Archives, DamagedBytesReadOrRaise) {
    const std::string text = LongText().substr(0, 3000);
    Testing::MutateEach(
        {
            {"zip", WriteZip({{"a/text", text}, {"stored", "plain", false}, {"empty", ""}}),
             [](const std::string& bytes) {
                 const ZipReader reader = ZipReader::FromMemory(bytes);
                 for (const ZipEntry& entry : reader.Entries()) EXPECT_LE(reader.Read(entry).size(), entry.size);
             }},
            {"gzip", Gzip(text) + Gzip("more"), [](const std::string& bytes) { Gunzip(bytes, kUnlimited); }},
        },
        400);
}

TEST(LocalAddress, ReadsFilesAndArchiveEntriesAndNoticesANewArchive) {
    const Testing::TempFolder folder;
    const std::string package = folder.Write("fun!/game.zip", WriteZip({{"assets/a", "first"}}));

    EXPECT_EQ(ReadLocalAddress("file://" + folder.Write("50% plain", "text")), "text");
    EXPECT_EQ(ReadLocalAddress("jar:file://" + package + "!/assets/a"), "first");
    Files::Replace(package, WriteZip({{"assets/a", "second"}}));
    EXPECT_EQ(ReadLocalAddress("jar:file://" + package + "!/assets/a"), "second");
    for (const std::string& bad : {"jar:file://" + package + "!/b", "jar:file://" + package, "file://" + package + "x",
                                   std::string("file:///dev/zero")}) {
        EXPECT_THROW(ReadLocalAddress(bad), Error) << bad;
    }
    DestroyLocals();
}

}  // namespace
}  // namespace Engine
