#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "content/versions/cache_layout.h"
#include "platform/files/file.h"

namespace Framework::HotUpdate {

class LocalCacheVersionDataMgr;

/// Puts content into the local cache while the game may be reading it. Names are untrusted: one that leads out of the
/// cache is an error, and one that is reserved for the updater's own state is logged and skipped.
class CacheWriter {
public:
    using Content = std::function<void(const Engine::ByteSink& sink)>;

    CacheWriter(CacheLayout layout, LocalCacheVersionDataMgr& cacheList);

    /// Replaces the file in one step, once `content` has given all of it. False for a skipped name.
    bool Place(std::string_view name, const Content& content);
    void CreateFolder(std::string_view name);
    /// Returns once all that was placed would outlast a power cut.
    void Sync();

private:
    bool Admits(std::string_view name) const;

    CacheLayout layout_;
    LocalCacheVersionDataMgr& cacheList_;
    std::set<std::string> changedFolders_;
};

}  // namespace Framework::HotUpdate
