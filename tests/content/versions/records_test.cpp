#include "content/versions/records.h"

#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "content/paths/content_path.h"
#include "content/update/local_download_manifest_data.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "platform/files/files.h"
#include "platform/text/numbers.h"
#include "support/mutations.h"
#include "support/temp_folder.h"

namespace Framework {
namespace {

/// Whether every path stays in its root, once as the cache compares names, with a size that is not negative.
void ExpectSafe(const std::vector<Download::DownloadFileInfo>& files) {
    std::set<std::string> paths;
    for (const auto& file : files) {
        EXPECT_TRUE(IsContentPath(file.path)) << file.path;
        EXPECT_TRUE(paths.insert(HotUpdate::CacheKeyOf(file.path)).second) << file.path;
        EXPECT_GE(file.size, 0) << file.path;
    }
}

// Each record the server sends or the client stores: damaged, it reads or raises, and what reads is safe to act on.
TEST(Records, DamagedTextsReadOrRaise) {
    const std::string assets =
        R"([{"path": "ui/main.data", "md5": "0123456789abcdef0123456789abcdef", "size": 6, "ver": 2},
        {"path": "video/intro.mp4", "md5": "00", "size": 0, "ver": 1}])";
    const Testing::TempFolder folder;
    Testing::MutateEach(
        {
            {"version manifest", R"({"version": "1.0.2", "zoneId": 7, "review": true, "loginUrl": "x", "force": 1})",
             [](const std::string& text) { HotUpdate::ResponseVersionManifestData::FromJson(text); }, 0.2},
            {"project manifest",
             R"({"appUrl": "a", "packageUrl": "http://h/files/", "packageUrl_backup": "http://h/backup/",
                 "remoteManifestUrl": "m", "remoteVersionUrl": "v", "searchPaths": ["s"], "version": "1.0.2",
                 "versionName": "Name", "assets": )" +
                 assets + "}",
             [](const std::string& text) { ExpectSafe(HotUpdate::ResponseProjectManifestData::FromJson(text).assets); },
             0.2},
            {"download manifest", R"({"version": "1.0.2", "packageUrl": "p", "assets": )" + assets + "}",
             [](const std::string& text) { ExpectSafe(InGameUpdate::DownloadManifestData::FromJson(text).assets); },
             0.2},
            {"cache list", R"({"version": "1.0.3", "fileNames": ["old", "ui/main.data"]})",
             [](const std::string& text) { HotUpdate::LocalCacheVersionData::FromJson(text); }, 0.2},
            {"transfer record",
             R"({"allFiles": [{"path": "1.zip", "md5": "00", "size": 309, "ver": 1, "receivedSize": 300}]})",
             [](const std::string& text) { Download::BreakpointTransferInfo::FromJson(text); }, 0.2},
            // A list that does not read is an empty one, so that its files are fetched again.
            {"installed list", InGameUpdate::DownloadManifestData::FromJson(R"({"assets": )" + assets + "}").ToJson(),
             [&](const std::string& text) {
                 InGameUpdate::LocalDownloadManifestData::Load(folder.Write("list", text))
                     .GetLocalFileInfo("ui/main.data");
             },
             0},
        },
        250);
}

TEST(Records, ListsReadAsTheyArriveAndARepeatedMemberIsRefused) {
    using HotUpdate::ResponseProjectManifestData;
    const auto manifest = ResponseProjectManifestData::FromJson(
        R"({"assets": [{"path": "a", "size": 1}, {"path": "b", "ver": 2}], "searchPaths": ["x", "y"],
            "other": [[1], {"assets": []}], "versionName": "n"})");
    EXPECT_EQ(manifest.assets.size(), 2u);
    EXPECT_EQ(std::tuple(manifest.assets[1].path, manifest.assets[1].ver), std::tuple("b", 2));
    EXPECT_EQ(std::tie(manifest.searchPaths, manifest.versionName),
              std::tuple(std::vector<std::string>{"x", "y"}, "n"));
    EXPECT_THROW(ResponseProjectManifestData::FromJson(R"({"assets": [{"path": "a"}], "assets": [{"path": "b"}]})"),
                 Engine::FormatError);
    EXPECT_THROW(ResponseProjectManifestData::FromJson(R"({"assets": [{"path": "a"}, 5]})"), Engine::FormatError);
}

TEST(Records, PathsThatCouldNotLieSideBySideInTheirRootAreRefused) {
    const auto read = [](const std::vector<std::string>& paths) {
        std::string assets;
        for (const std::string& path : paths)
            assets += fmt::format(R"({}{{"path":"{}"}})", assets.empty() ? "" : ",", path);
        return HotUpdate::ResponseProjectManifestData::FromJson(R"({"assets": [)" + assets + "]}").assets.size();
    };
    EXPECT_EQ(read({"a-b", "a/b", "ab/c", "a/c/d", "b/fe5d34f7fba68e3d3acaf19e40471079"}), 5u);
    for (const std::vector<std::string>& paths : std::vector<std::vector<std::string>>{
             {"a", "a-b", "a.c", "a/b"},
             {"x/Y/z", "X/y"},
             {"FE5D34F7FBA68E3D3ACAF19E40471079"},
             {"70732ec665f132290534d92da60884c1/x"},
         }) {
        EXPECT_THROW(read(paths), Engine::FormatError) << paths.front();
    }
}

// An earlier build kept a file and a folder of the same name, or two spellings of one, in its installed list: the list
// still reads, and takes them as the cache does, the later in its place.
TEST(Records, AnInstalledListWhosePathsClashStillReads) {
    const Testing::TempFolder folder;
    const auto list = InGameUpdate::LocalDownloadManifestData::Load(folder.Write(
        "list", R"({"version": "3", "assets": [{"path": "a1"}, {"path": "a1/b"}, {"path": "b1"}, {"path": "B1"}]})"));
    EXPECT_EQ(std::tuple(list.GetLocalFileInfo("a1"), list.GetLocalFileInfo("a1/b") != nullptr,
                         list.GetLocalFileInfo("b1") ? list.GetLocalFileInfo("b1")->path : ""),
              std::tuple(nullptr, true, "B1"));
}

// The cache list that an install puts in place names the installed version; a save before the client has taken that
// version up, as a script may make while the install ends, names it too, and so does an install of content of the
// version that the client still has. A save after names the version given.
TEST(Records, ACacheListSavedBeforeItsVersionIsTakenUpNamesTheInstalledOne) {
    const Testing::TempFolder folder;
    const std::string file = folder.Write("list", "");
    HotUpdate::LocalCacheVersionDataMgr list;
    const auto versionOnDisk = [&] {
        return HotUpdate::LocalCacheVersionData::FromJson(Engine::Files::Read(file)).version;
    };
    const auto write = [&](const std::string& text) { Engine::Files::Write(file, text); };
    list.Commit({.added = {"ui/main.data"}}, "1.0.2", true, write);
    EXPECT_EQ(versionOnDisk(), "1.0.2");
    list.Save(file, "1.0.1");
    EXPECT_EQ(versionOnDisk(), "1.0.2");
    // A group of the version that the client still has, installed right after, as the in-game updater does.
    list.Commit({.added = {"ui/group.data"}}, "1.0.1", false, write);
    EXPECT_EQ(versionOnDisk(), "1.0.2");
    list.Save(file, "1.0.1");
    EXPECT_EQ(versionOnDisk(), "1.0.2");
    list.VersionAdopted();
    list.Save(file, "1.0.3");
    EXPECT_EQ(HotUpdate::LocalCacheVersionData::FromJson(Engine::Files::Read(file)).fileNames,
              (std::vector<std::string>{"ui/group.data", "ui/main.data"}));
    EXPECT_EQ(versionOnDisk(), "1.0.3");
    list.Commit({.added = {"ui/later.data"}}, "1.0.3", false, write);
    EXPECT_EQ(versionOnDisk(), "1.0.3");
}

}  // namespace
}  // namespace Framework
