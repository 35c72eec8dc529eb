#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/versions/cache_layout.h"
#include "platform/files/file.h"

namespace Framework::HotUpdate {

class LocalCacheVersionDataMgr;

/// Makes an install ready beside the local cache, which the game may be reading meanwhile; `CacheSwitch` then puts it
/// in place. Names are untrusted: one that leads out of the cache is an error, and one that is reserved for the
/// updater's own state is logged and skipped. What a later call places takes the place of what an earlier one did,
/// also where a file becomes a folder or a folder a file.
class CacheWriter {
public:
    using Content = std::function<void(const Engine::ByteSink& sink)>;

    /// Writes under `stagedRoot`, as the files are to lie under the cache root.
    CacheWriter(CacheLayout layout, std::string stagedRoot, LocalCacheVersionDataMgr& cacheList);

    /// Writes the file whole, once `content` has given all of it. False for a skipped name.
    bool Place(std::string_view name, const Content& content);
    void CreateFolder(std::string_view name);
    /// One of the updater's records, under its own name in the cache root.
    void PlaceRecord(std::string_view name, std::string_view text);
    /// Returns once all that was written would outlast a power cut.
    void Sync() const;

    /// Where a placed file is written.
    std::string StagedPath(std::string_view place) const;
    /// Under the cache root, as the disk is to spell them.
    const std::set<std::string>& Files() const { return files_; }
    const std::set<std::string>& Folders() const { return folders_; }
    /// The files that content (not records) placed.
    std::vector<std::string> ContentFiles() const;

private:
    bool Admits(std::string_view name) const;
    /// `name` spelled as an earlier call spelled what it placed there in other letters, a file or a folder, and each of
    /// its parts that the cache holds in other letters as the cache spells it: a folder, or for a folder a file, whose
    /// place it takes. On a disk that tells case apart the content would otherwise go beside that one, which the cache
    /// list, as it ignores case, would take for it, and so drop the files that the cache's folder holds, or keep those
    /// that the later content replaced; on one that ignores case, a file and a folder of one name could not both be
    /// made.
    std::string SpelledAsTheCache(std::string_view name, bool isFolder);
    /// How what an earlier call placed at `key`, or under it, spells its first `parts` parts.
    std::optional<std::string> StagedSpelling(const std::string& key, std::size_t parts) const;
    /// What the cache holds below `parent` whose name is `part` in any letters: a folder, or failing one and for a
    /// folder's part, a file; none where there is neither.
    std::optional<std::string> CachedPlace(const std::string& parent, const std::string& part, bool isFolderPart);
    /// The names of a folder of the cache, by their key.
    struct CachedNames {
        std::map<std::string, std::string> folders;
        std::map<std::string, std::string> files;
    };
    const CachedNames& CachedNamesIn(const std::string& parent);
    /// Deletes the files that an earlier call placed where the folders above `place` go.
    void DeleteFilesAbove(const std::string& place);
    /// Deletes what stands at `place` or above it from an earlier call.
    void MakeRoomFor(const std::string& place);
    /// Syncs the folders above `place` that do not hold `synced` too, whose folders are synced already.
    void SyncFoldersAbove(std::string_view place, std::string_view synced) const;

    CacheLayout layout_;
    std::string stagedRoot_;
    LocalCacheVersionDataMgr& cacheList_;
    std::set<std::string> files_;
    std::set<std::string> folders_;
    std::set<std::string> records_;
    /// What the calls so far have placed, files and folders, by the cache list's key. Their folders are not held,
    /// since for deep trees of long names they would take memory as the depth squared.
    std::map<std::string, std::string> staged_;
    /// The folders of the cache that `CachedPlace` has listed, as the cache spells them.
    std::map<std::string, CachedNames> cachedNames_;
};

}  // namespace Framework::HotUpdate
