#include "content/versions/cache_layout.h"

#include "content/paths/file_utils.h"
#include "content/versions/cache_switch.h"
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
    const std::string path = Paths::Normalized(Paths::Join(root, name)) + "/";
    for (const std::string& reserved :
         {VersionFile(), CacheListFile(), DownloadListFile(), InstallFolder(), tempRoot, inGameTempRoot}) {
        if (path.starts_with(Paths::Normalized(reserved) + "/")) return true;
    }
    return false;
}

void CacheLayout::CheckPlaceable(std::string_view name) const {
    const CacheSwitch install(*this);
    const std::size_t length = Paths::Normalized(name).size() + Engine::kReplacementSuffix.size();
    for (const std::string& under : {tempRoot, inGameTempRoot, install.StagedRoot(), install.ReplacedRoot()}) {
        if (under.size() + length >= kMaxPathBytes) {
            throw Engine::FormatError("the path \"{}…\" is too long to be placed under \"{}\"", name.substr(0, 64),
                                      under);
        }
    }
}

std::vector<std::string> CacheLayout::ListContent() const {
    std::vector<std::string> files = Engine::Files::ListTree(root);
    std::erase_if(files, [&](const std::string& file) { return IsReserved(file); });
    return files;
}

}  // namespace Framework::HotUpdate
