#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/versions/base_version_data.h"
#include "content/versions/local_cache_version_data_mgr.h"
#include "content/versions/records.h"
#include "core/singletons/singleton.h"
#include "platform/binding/callback.h"
#include "platform/runtime/routine.h"

namespace Framework::HotUpdate {

struct CacheLayout;

/// What content the device has, and what the server offers. Main thread only, except where a member says otherwise.
/// Using a version or a manifest that has not been loaded yet is an error.
class VersionMgr : public Singleton<VersionMgr> {
public:
    using OnFailure = Engine::Callback<const std::string&>;
    using OnVersion = Engine::Callback<const ResponseVersionManifestData&>;

    /// Settles the local version from the stored record and the package, and deletes a cache that the package has
    /// overtaken or whose list is damaged. False when the package has no version.
    bool LoadLocalVersionCode();
    /// Reads the cache list unless that has been done. Until then, no file counts as cached. An error while part of
    /// an install that a kill broke off cannot be put back.
    void LoadLocalCacheVersionData();

    /// Fetches the version manifest, takes its version as the remote one, and loads the cache list.
    Engine::Routine LoadRemoteVersionCode(std::string url, OnFailure onFailure, OnVersion onSuccess);
    /// Fetches the version manifest and changes nothing.
    Engine::Routine RequestRemoteVersionCode(std::string url, OnFailure onFailure, OnVersion onSuccess);
    /// Fetches the project manifest.
    Engine::Routine RequestVersionUpdateInfo(std::string url, OnFailure onFailure, Engine::Callback<> onSuccess);

    bool IsClientNew() const;
    bool IsPackageNew() const;
    /// The minor number plays no part.
    bool IsNeedHotUpdate() const;

    std::string LocalVersion() const { return Local().Text(); }
    std::string LocalVersionName() const;
    BaseVersionData& LocalCacheVerCode() const;
    /// Null until the server has answered.
    BaseVersionData* RemoteVerCode() const { return remoteVerCode_.get(); }
    /// Null until one has arrived. A run may keep it after the next has arrived.
    const std::shared_ptr<const ResponseProjectManifestData>& ProjectManifestInfo() const {
        return projectManifestInfo_;
    }

    /// Whether an update has placed this file in the local cache, whatever the case of its name. Any thread.
    bool IsLocalCacheFile(std::string_view file) const { return cacheList_.HasCache(file); }
    /// Such a file's path under the cache root, as the disk spells it. Any thread.
    std::optional<std::string> FindLocalCacheFile(std::string_view file) const { return cacheList_.Find(file); }
    /// The loaded cache list, which workers may use for as long as the client lives.
    LocalCacheVersionDataMgr& CacheList();

    void UpdateLocalCacheData(std::string_view file);
    /// Stores the remote version as the local one.
    void UpdateLocalVersionData();
    void SaveLocalCacheVersionData();
    /// Deletes the records first, then the cache with the downloads in it, but for the files that downloads are
    /// writing. Any thread.
    void DeleteAllLocal();

    /// Counts the deletions of the local cache. An update run notes it when it starts, and commits only if it is still
    /// the same: records written after a deletion would vouch for files that it removed. Any thread.
    uint64_t CacheGeneration() const { return cacheGeneration_; }
    /// Runs `write`, which writes records into `layout`, unless the cache has been deleted since `generation`. Raises
    /// if it has, also when the deletion came during the writing: the records that it wrote are then taken back.
    /// Any thread.
    void CommitRecords(const CacheLayout& layout, uint64_t generation, const std::function<void()>& write);
    /// The version record's text for `version`.
    static std::string VersionRecordText(const std::string& version);
    /// Takes up a version whose records have been written.
    void AdoptVersion(const std::string& version);

private:
    const BaseVersionData& Local() const;
    const BaseVersionData& Remote() const;
    void FallBackToPackage(const BaseVersionData& package, bool writeRecord);
    /// For a cache that the run must not read: no file counts as cached, and the stored list is not loaded.
    void SetCacheAside();
    Engine::Routine FetchVersion(std::string url, bool adopt, OnFailure onFailure, OnVersion onSuccess);

    std::optional<BaseVersionData> localVerCode_;
    std::shared_ptr<BaseVersionData> remoteVerCode_;
    std::shared_ptr<BaseVersionData> cacheVerCode_;  ///< Null until the cache list is loaded.
    LocalCacheVersionDataMgr cacheList_;
    std::shared_ptr<const ResponseProjectManifestData> projectManifestInfo_;
    std::atomic<uint64_t> cacheGeneration_ = 0;
};

}  // namespace Framework::HotUpdate
