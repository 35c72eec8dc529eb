#include "content/update/cache_writer.h"

#include "content/versions/local_cache_version_data_mgr.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace Framework::HotUpdate {

namespace Paths = Engine::Paths;

CacheWriter::CacheWriter(CacheLayout layout, LocalCacheVersionDataMgr& cacheList)
    : layout_(std::move(layout)), cacheList_(cacheList) {}

bool CacheWriter::Place(std::string_view name, const Content& content) {
    if (!Admits(name)) return false;
    std::string place = cacheList_.PlaceFor(name);
    Engine::ReplacementFile file(Paths::JoinUnder(layout_.root, place));
    content([&](std::string_view piece) { file.Write(piece); });
    file.Commit();
    // The folders on the way may be new as well.
    while (!place.empty()) {
        place = Paths::FolderOf(place);
        changedFolders_.insert(place);
    }
    return true;
}

void CacheWriter::CreateFolder(std::string_view name) {
    if (Admits(name)) Engine::Files::CreateFolders(Paths::JoinUnder(layout_.root, name));
}

void CacheWriter::Sync() {
    for (const std::string& folder : changedFolders_) Engine::Files::SyncFolder(Paths::Join(layout_.root, folder));
    changedFolders_.clear();
}

bool CacheWriter::Admits(std::string_view name) const {
    if (!layout_.IsReserved(name)) return true;
    CLogger::ForceLog(fmt::format("CacheWriter - skipped \"{}\": the name is reserved for the updater", name));
    return false;
}

}  // namespace Framework::HotUpdate
