#include "content/update/cache_writer.h"

#include "content/versions/local_cache_version_data_mgr.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace Framework::HotUpdate {

namespace Paths = Engine::Paths;

namespace {

/// Drops `place` and everything under it from a set of paths.
void EraseTree(std::set<std::string>& paths, const std::string& place) {
    paths.erase(place);
    const std::string prefix = place + "/";
    for (auto at = paths.lower_bound(prefix); at != paths.end() && at->starts_with(prefix);) at = paths.erase(at);
}

}  // namespace

CacheWriter::CacheWriter(CacheLayout layout, std::string stagedRoot, LocalCacheVersionDataMgr& cacheList)
    : layout_(std::move(layout)), stagedRoot_(std::move(stagedRoot)), cacheList_(cacheList) {}

bool CacheWriter::Place(std::string_view name, const Content& content) {
    if (!Admits(name)) return false;
    const std::string place = cacheList_.PlaceFor(name);
    MakeRoomFor(place);
    Engine::ReplacementFile file(StagedPath(place));
    content([&](std::string_view piece) { file.Write(piece); });
    file.Commit();
    files_.insert(place);
    NoteFoldersAbove(place);
    return true;
}

void CacheWriter::CreateFolder(std::string_view name) {
    if (!Admits(name)) return;
    const std::string place = Paths::Normalized(name);
    if (folders_.contains(place)) return;
    if (files_.erase(place) > 0) Engine::Files::Delete(StagedPath(place));
    MakeRoomFor(place);
    Engine::Files::CreateFolders(StagedPath(place));
    folders_.insert(place);
    NoteFoldersAbove(place);
}

void CacheWriter::PlaceRecord(std::string_view name, std::string_view text) {
    const std::string place(name);
    Engine::Files::Replace(StagedPath(place), text);
    files_.insert(place);
    records_.insert(place);
}

void CacheWriter::Sync() {
    for (const std::string& folder : changedFolders_) Engine::Files::SyncFolder(Paths::Join(stagedRoot_, folder));
    changedFolders_.clear();
}

std::string CacheWriter::StagedPath(std::string_view place) const {
    return Paths::JoinUnder(stagedRoot_, place);
}

std::vector<std::string> CacheWriter::ContentFiles() const {
    std::vector<std::string> files;
    for (const std::string& file : files_) {
        if (!records_.contains(file)) files.push_back(file);
    }
    return files;
}

bool CacheWriter::Admits(std::string_view name) const {
    if (!layout_.IsReserved(name)) return true;
    CLogger::ForceLog(fmt::format("CacheWriter - skipped \"{}\": the name is reserved for the updater", name));
    return false;
}

void CacheWriter::MakeRoomFor(const std::string& place) {
    for (std::string above = Paths::FolderOf(place); !above.empty(); above = Paths::FolderOf(above)) {
        if (files_.erase(above) > 0) Engine::Files::Delete(StagedPath(above));
    }
    const auto isUnder = [&](const std::set<std::string>& paths) {
        const auto at = paths.lower_bound(place + "/");
        return at != paths.end() && at->starts_with(place + "/");
    };
    if (folders_.contains(place) || isUnder(files_) || isUnder(folders_)) {
        Engine::Files::DeleteTree(StagedPath(place));
        EraseTree(files_, place);
        EraseTree(folders_, place);
    }
}

void CacheWriter::NoteFoldersAbove(std::string place) {
    while (!place.empty()) {
        place = Paths::FolderOf(place);
        changedFolders_.insert(place);
    }
}

}  // namespace Framework::HotUpdate
