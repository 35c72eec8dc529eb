#include "content/versions/cache_layout.h"

#include <algorithm>
#include <array>

#include "content/paths/file_utils.h"
#include "content/versions/cache_switch.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "content/versions/record_names.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/numbers.h"

namespace Framework::HotUpdate {

namespace Paths = Engine::Paths;

namespace {

/// The most that a file system takes for a whole path, with the NUL that ends it.
constexpr std::size_t kMaxPathBytes = 4096;

/// Whether `path` is `folder` or lies in it, as the cache compares names. The empty folder and "/" hold every path.
bool IsWithin(std::string_view path, std::string_view folder) {
    const std::string holder = CacheKeyOf(folder);
    return holder.empty() || (CacheKeyOf(path) + "/").starts_with(holder + "/");
}

}  // namespace

CacheLayout CacheLayout::Current() {
    const PathRoots& roots = FileUtils::Roots();
    if (roots.LocalResRootPath.empty()) throw Engine::Error("the local cache has no root before FileUtils.Init");
    return {roots.LocalResRootPath, roots.LocalTempResRootPath, roots.LocalTempResRootPath2};
}

std::string CacheLayout::VersionFile() const {
    return Paths::Join(root, HotUpdateDefs::kPackageVersionFile);
}

std::string CacheLayout::CacheListFile() const {
    return Paths::Join(root, HotUpdateDefs::kLocalCacheVersionDataFile);
}

std::string CacheLayout::DownloadListFile() const {
    return Paths::Join(root, InGameUpdate::InGameUpdateDefs::kLocalDownloadManifestDataFile);
}

std::string CacheLayout::InstallFolder() const {
    return Paths::Join(root, HotUpdateDefs::kInstallFolder) + "/";
}

bool CacheLayout::IsReserved(std::string_view name) const {
    const std::string path = CacheKeyOf(Paths::Join(root, name)) + "/";
    for (const std::string& reserved :
         {VersionFile(), CacheListFile(), DownloadListFile(), InstallFolder(), tempRoot, inGameTempRoot}) {
        if (path.starts_with(CacheKeyOf(reserved) + "/")) return true;
    }
    return false;
}

void CacheLayout::CheckDownloadRoot(std::string_view downloads) const {
    if (IsWithin(root, downloads))
        throw Engine::Error("the download root \"{}\" holds the local cache \"{}\"", downloads, root);
}

// Checked for a whole manifest at once, with nothing made for each name that fits: a name is never longer once
// normalized, so only those close to the bound are normalized to be measured.
void CacheLayout::CheckPlaceable(const std::vector<Download::DownloadFileInfo>& files) const {
    const CacheSwitch install(*this);
    const std::array<std::string, 4> roots{tempRoot, inGameTempRoot, install.StagedRoot(), install.ReplacedRoot()};
    const std::string& deepest = *std::ranges::max_element(roots, {}, &std::string::size);
    const auto fits = [&](std::size_t nameBytes) {
        return deepest.size() + nameBytes + Engine::kReplacementSuffix.size() < kMaxPathBytes;
    };
    for (const Download::DownloadFileInfo& file : files) {
        if (fits(file.path.size()) || fits(Paths::Normalized(file.path).size())) continue;
        throw Engine::FormatError("the path \"{}…\" is too long to be placed under \"{}\"",
                                  std::string_view(file.path).substr(0, 64), deepest);
    }
}

std::vector<std::string> CacheLayout::ListContent() const {
    std::vector<std::string> files = Engine::Files::ListTree(root);
    std::erase_if(files, [&](const std::string& file) { return IsReserved(file); });
    return files;
}

}  // namespace Framework::HotUpdate
