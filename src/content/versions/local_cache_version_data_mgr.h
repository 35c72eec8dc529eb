#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::HotUpdate {

/// A name as the cache list compares it: after the name rules, in lower case.
std::string CacheKeyOf(std::string_view name);

/// What an install does to the cache list: the places of the files that it brings, and the places whose earlier
/// content, at every depth, it replaces. Places are paths under the cache root, as the disk spells them.
struct CacheChange {
    std::vector<std::string> added;
    std::vector<std::string> replaced;
};

/// The cache list: which files updates have placed in the local cache. Any thread.
///
/// The list ignores case and the disk may not, so this also knows how each name is spelled there.
class LocalCacheVersionDataMgr {
public:
    /// `filesOnDisk` are relative to the cache root, listed or not.
    void Init(const std::vector<std::string>& listedNames, const std::vector<std::string>& filesOnDisk);
    void Clear();

    void AddCacheFile(std::string_view name);
    bool HasCache(std::string_view name) const { return Find(name).has_value(); }
    /// A listed file's path under the cache root.
    std::optional<std::string> Find(std::string_view name) const;
    /// The path under the cache root at which to write `name`: over an earlier file whatever its case, if there is one.
    std::string PlaceFor(std::string_view name);

    /// Replaces `file` with the list as it is now, for content of this version: of the content that an install has
    /// put in place, until its version is adopted.
    void Save(const std::string& file, std::string version);
    /// Runs `write`, which writes a record, while no commit is under way. Otherwise the switch of the commit would
    /// put its own record over it, or, when it failed, the one that it had replaced: the write would be lost.
    void WriteOutsideCommits(const std::function<void()>& write);
    /// Hands `install` the text that `Save` would write once `change` is made, for content of this version, and makes
    /// the change once `install` has put that text in place. No save comes between, since it would put back the list
    /// without the change, nor one that names an older version before this one is adopted. Content that does not
    /// bring its version, but belongs to the one that the client has, keeps the list naming an install's version
    /// that has not been adopted yet.
    void Commit(const CacheChange& change, std::string version, bool bringsVersion,
                const std::function<void(const std::string& text)>& install);
    /// The client has taken up the version of the content that it runs on: saves name that one again.
    void VersionAdopted();

private:
    struct Entry {
        std::string spelling;
        bool listed = false;
    };

    using Entries = std::map<std::string, Entry>;

    std::string ToJsonAfter(const CacheChange& change, std::string version) const;
    void Apply(const CacheChange& change, std::optional<std::string> version);
    static Entry& EntryFor(Entries& entries, std::string_view name);
    static void ApplyTo(Entries& entries, const CacheChange& change);
    static std::string ToJson(const Entries& entries, std::string version);

    std::mutex saveMutex_;  ///< Apart from `mutex_`, so that a look-up never waits for the disk.
    mutable std::mutex mutex_;
    Entries byLowerCaseName_;
    std::optional<std::string> installedVersion_;  ///< Of the last install, until it is adopted.
};

}  // namespace Framework::HotUpdate
