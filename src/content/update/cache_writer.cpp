#include "content/update/cache_writer.h"

#include "content/versions/local_cache_version_data_mgr.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"

namespace Framework::HotUpdate {

namespace Paths = Engine::Paths;

namespace {

const std::string& PathOf(const std::string& path) {
    return path;
}

const std::string& PathOf(const std::pair<const std::string, std::string>& entry) {
    return entry.first;
}

/// Drops `place` and everything under it from a set of paths, or from a map by them.
template <class PathSet>
void EraseTree(PathSet& paths, const std::string& place) {
    paths.erase(place);
    const std::string prefix = place + "/";
    for (auto at = paths.lower_bound(prefix); at != paths.end() && PathOf(*at).starts_with(prefix);)
        at = paths.erase(at);
}

}  // namespace

CacheWriter::CacheWriter(CacheLayout layout, std::string stagedRoot, LocalCacheVersionDataMgr& cacheList)
    : layout_(std::move(layout)), stagedRoot_(std::move(stagedRoot)), cacheList_(cacheList) {}

bool CacheWriter::Place(std::string_view name, const Content& content) {
    if (!Admits(name)) return false;
    const std::string spelled = SpelledAsTheCache(name, false);
    const std::string place = cacheList_.PlaceFor(spelled);
    // The cache list may spell a file of its own there in other letters than a folder that this install placed.
    if (place != spelled) MakeRoomFor(spelled);
    MakeRoomFor(place);
    Engine::ReplacementFile file(StagedPath(place));
    content([&](std::string_view piece) { file.Write(piece); });
    file.Commit();
    files_.insert(place);
    staged_.insert_or_assign(CacheKeyOf(place), place);
    return true;
}

void CacheWriter::CreateFolder(std::string_view name) {
    if (!Admits(name)) return;
    const std::string place = SpelledAsTheCache(name, true);
    if (folders_.contains(place)) return;
    // A folder that earlier files already make is no change: only a file where it goes gives way.
    if (files_.erase(place) > 0) Engine::Files::Delete(StagedPath(place));
    DeleteFilesAbove(place);
    Engine::Files::CreateFolders(StagedPath(place));
    folders_.insert(place);
    staged_.insert_or_assign(CacheKeyOf(place), place);
}

void CacheWriter::PlaceRecord(std::string_view name, std::string_view text) {
    const std::string place(name);
    Engine::Files::Replace(StagedPath(place), text);
    files_.insert(place);
    records_.insert(place);
}

void CacheWriter::Sync() const {
    // In order, the paths under a folder lie side by side, so the one before a path shares all the folders above it
    // that any earlier one does. Each folder is synced once, and none is held meanwhile: a tree of deep, long names
    // holds as many folders as its depth squared in bytes.
    for (const std::set<std::string>* paths : {&files_, &folders_}) {
        std::string_view previous;
        for (const std::string& path : *paths) {
            SyncFoldersAbove(path, previous);
            previous = path;
        }
    }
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

std::string CacheWriter::SpelledAsTheCache(std::string_view name, bool isFolder) {
    const std::vector<std::string> parts = Engine::Strings::Split(Paths::Normalized(name), '/');
    std::string spelled;
    std::size_t depth = 0;
    for (; depth < parts.size(); ++depth) {
        const std::string exact = Paths::Join(spelled, parts[depth]);
        const bool isFolderPart = isFolder || depth + 1 < parts.size();
        // What this install has placed comes first, as it takes the place of what the cache has there.
        if (auto staged = StagedSpelling(CacheKeyOf(exact), depth + 1)) {
            spelled = std::move(*staged);
        } else if (auto cached = CachedPlace(spelled, parts[depth], isFolderPart)) {
            spelled = std::move(*cached);
        } else {
            // Nothing lies deeper, in the install or in the cache.
            break;
        }
    }
    for (; depth < parts.size(); ++depth) spelled = Paths::Join(spelled, parts[depth]);
    return spelled;
}

std::optional<std::string> CacheWriter::StagedSpelling(const std::string& key, std::size_t parts) const {
    if (const auto at = staged_.find(key); at != staged_.end()) return at->second;
    // A folder that holds what was placed is spelled as the first parts of that path.
    const std::string prefix = key + "/";
    const auto under = staged_.lower_bound(prefix);
    if (under == staged_.end() || !under->first.starts_with(prefix)) return std::nullopt;
    std::size_t end = 0;
    for (std::size_t part = 0; part < parts; ++part) end = under->second.find('/', end) + 1;
    return under->second.substr(0, end - 1);
}

std::optional<std::string> CacheWriter::CachedPlace(const std::string& parent, const std::string& part,
                                                    bool isFolderPart) {
    const std::string exact = Paths::Join(parent, part);
    if (Engine::Files::IsFolder(Paths::Join(layout_.root, exact))) return exact;
    const CachedNames& names = CachedNamesIn(parent);
    const std::string key = CacheKeyOf(part);
    if (const auto folder = names.folders.find(key); folder != names.folders.end())
        return Paths::Join(parent, folder->second);
    // A folder is spelled as a file of the cache too, so that it takes the file's place rather than lie beside it.
    const auto file = names.files.find(key);
    if (isFolderPart && file != names.files.end()) return Paths::Join(parent, file->second);
    return std::nullopt;
}

const CacheWriter::CachedNames& CacheWriter::CachedNamesIn(const std::string& parent) {
    // Each folder is listed once, since many names may lie in it; one that the cache lacks, such as a folder that only
    // this install makes, is not held.
    if (const auto listed = cachedNames_.find(parent); listed != cachedNames_.end()) return listed->second;
    static const CachedNames kNone;
    const std::string folder = Paths::Join(layout_.root, parent);
    if (!Engine::Files::IsFolder(folder)) return kNone;
    CachedNames& names = cachedNames_[parent];
    for (const std::string& name : Engine::Files::List(folder)) {
        const bool isFolder = Engine::Files::IsFolder(Paths::Join(folder, name));
        (isFolder ? names.folders : names.files).try_emplace(CacheKeyOf(name), name);
    }
    return names;
}

void CacheWriter::DeleteFilesAbove(const std::string& place) {
    for (std::string above = Paths::FolderOf(place); !above.empty(); above = Paths::FolderOf(above)) {
        if (files_.erase(above) == 0) continue;
        Engine::Files::Delete(StagedPath(above));
        staged_.erase(CacheKeyOf(above));
    }
}

void CacheWriter::MakeRoomFor(const std::string& place) {
    DeleteFilesAbove(place);
    const auto isUnder = [&](const std::set<std::string>& paths) {
        const auto at = paths.lower_bound(place + "/");
        return at != paths.end() && at->starts_with(place + "/");
    };
    if (folders_.contains(place) || isUnder(files_) || isUnder(folders_)) {
        Engine::Files::DeleteTree(StagedPath(place));
        EraseTree(files_, place);
        EraseTree(folders_, place);
        EraseTree(staged_, CacheKeyOf(place));
    }
}

void CacheWriter::SyncFoldersAbove(std::string_view place, std::string_view synced) const {
    const auto holds = [&](std::string_view folder) {
        return folder.empty()
                   ? !synced.empty()
                   : synced.size() > folder.size() && synced.starts_with(folder) && synced[folder.size()] == '/';
    };
    do {
        const std::size_t slash = place.rfind('/');
        place = slash == std::string_view::npos ? std::string_view() : place.substr(0, slash);
        if (holds(place)) return;
        Engine::Files::SyncFolder(Paths::Join(stagedRoot_, place));
    } while (!place.empty());
}

}  // namespace Framework::HotUpdate
