/*
 * Keeps the list of cached files in memory, keyed by normalized lower-case name, and writes it out
 * as a JSON record together with a version. An entry remembers the spelling used on disk and
 * whether it is listed; unlisted ones only reserve a spelling. One mutex guards the entries and
 * the installed version, while a second one, taken first, keeps saves and commits from
 * overlapping. A commit writes the future list before the one in memory changes.
 */
#include "content/versions/local_cache_version_data_mgr.h"

#include "content/versions/records.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace Framework::HotUpdate {

namespace {

/// The name as the list that holds it reads back.
std::string AsListed(const std::string& name) {
    // A round trip through the record's own JSON yields exactly the text that a reload would see.
    return LocalCacheVersionData::FromJson(LocalCacheVersionData{.fileNames = {name}}.ToJson()).fileNames.at(0);
}

}  // namespace

std::string CacheKeyOf(std::string_view name) {
    return Engine::Strings::ToLower(Engine::Paths::Normalized(name));
}

void LocalCacheVersionDataMgr::Init(const std::vector<std::string>& listedNames,
                                    const std::vector<std::string>& filesOnDisk) {
    const std::lock_guard lock(mutex_);
    byLowerCaseName_.clear();
    // The list is text, and holds a name that is not with replacement characters: a file whose name the list holds so
    // is known by that text. Names that it makes alike are listed together, as an install placed them.
    std::multimap<std::string, Entry*> byListedText;
    // Disk files go in before the listed names, because the first spelling of a key is kept and
    // the saved list holds only lower-case keys. Entries must stay put during later inserts, since
    // pointers to them are held.
    for (const std::string& file : filesOnDisk) {
        Entry& entry = EntryFor(byLowerCaseName_, file);
        if (const std::string key = CacheKeyOf(file); !Engine::Utf8::IsValid(key))
            byListedText.emplace(AsListed(key), &entry);
    }
    for (const std::string& name : listedNames) {
        EntryFor(byLowerCaseName_, name).listed = true;
        const auto [first, last] = byListedText.equal_range(name);
        for (auto at = first; at != last; ++at) at->second->listed = true;
    }
    installedVersion_.reset();
}

void LocalCacheVersionDataMgr::Clear() {
    Init({}, {});
}

void LocalCacheVersionDataMgr::AddCacheFile(std::string_view name) {
    CLogger::Log(fmt::format("VersionMgr::UpdateLocalCacheData() - UpdateLocalCacheData: {}", name));
    const std::lock_guard lock(mutex_);
    EntryFor(byLowerCaseName_, name).listed = true;
}

std::optional<std::string> LocalCacheVersionDataMgr::Find(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    // A file that is on disk but not listed counts as absent.
    const auto found = byLowerCaseName_.find(CacheKeyOf(name));
    if (found == byLowerCaseName_.end() || !found->second.listed) return std::nullopt;
    return found->second.spelling;
}

// An unknown name is entered unlisted, so later calls that differ only in case get the same
// spelling: after "UI/A.png", asking for "ui/a.png" returns "UI/A.png".
std::string LocalCacheVersionDataMgr::PlaceFor(std::string_view name) {
    const std::lock_guard lock(mutex_);
    return EntryFor(byLowerCaseName_, name).spelling;
}

void LocalCacheVersionDataMgr::Save(const std::string& file, std::string version) {
    WriteOutsideCommits([&] {
        std::string text;
        {
            // The list lock covers only building the text, so lookups don't wait for the disk.
            const std::lock_guard listLock(mutex_);
            text = ToJson(byLowerCaseName_, installedVersion_.value_or(std::move(version)));
        }
        Engine::Files::Replace(file, text);
    });
    CLogger::Log("VersionMgr::SaveLocalCacheVersionData() - SaveLocalCacheVersionData:" + file);
}

void LocalCacheVersionDataMgr::WriteOutsideCommits(const std::function<void()>& write) {
    const std::lock_guard lock(saveMutex_);
    write();
}

void LocalCacheVersionDataMgr::Commit(const CacheChange& change, std::string version, bool bringsVersion,
                                      const std::function<void(const std::string& text)>& install) {
    const std::lock_guard lock(saveMutex_);
    // A change without a version of its own keeps the one an earlier install brought, if that is
    // still to be adopted, over the caller's.
    if (!bringsVersion) {
        const std::lock_guard listLock(mutex_);
        version = installedVersion_.value_or(std::move(version));
    }
    // The installer gets the text of the list as it will be. If it throws, Apply is not reached
    // and memory still matches the old content.
    install(ToJsonAfter(change, version));
    Apply(change, bringsVersion ? std::optional(std::move(version)) : std::nullopt);
}

void LocalCacheVersionDataMgr::VersionAdopted() {
    const std::lock_guard lock(mutex_);
    // From here on, saves use the version that their caller passes.
    installedVersion_.reset();
}

std::string LocalCacheVersionDataMgr::ToJsonAfter(const CacheChange& change, std::string version) const {
    Entries changed;
    {
        const std::lock_guard lock(mutex_);
        changed = byLowerCaseName_;
    }
    ApplyTo(changed, change);
    return ToJson(changed, std::move(version));
}

void LocalCacheVersionDataMgr::Apply(const CacheChange& change, std::optional<std::string> version) {
    for (const std::string& place : change.added) {
        CLogger::Log(fmt::format("VersionMgr::UpdateLocalCacheData() - UpdateLocalCacheData: {}", place));
    }
    const std::lock_guard lock(mutex_);
    ApplyTo(byLowerCaseName_, change);
    if (version) installedVersion_ = std::move(version);
}

void LocalCacheVersionDataMgr::ApplyTo(Entries& entries, const CacheChange& change) {
    // Removal comes first, so a place both replaced and added ends up listed, with its new
    // spelling.
    for (const std::string& place : change.replaced) {
        const std::string key = CacheKeyOf(place);
        entries.erase(key);
        // The slash limits the sweep to the folder's content: replacing "ui" drops "ui/a.png" but
        // leaves "ui2/a.png".
        const std::string prefix = key + "/";
        for (auto at = entries.lower_bound(prefix); at != entries.end() && at->first.starts_with(prefix);)
            at = entries.erase(at);
    }
    for (const std::string& place : change.added) EntryFor(entries, place).listed = true;
}

std::string LocalCacheVersionDataMgr::ToJson(const Entries& entries, std::string version) {
    LocalCacheVersionData record{.version = std::move(version)};
    for (const auto& [name, entry] : entries) {
        if (entry.listed) record.fileNames.push_back(name);
    }
    return record.ToJson();
}

LocalCacheVersionDataMgr::Entry& LocalCacheVersionDataMgr::EntryFor(Entries& entries, std::string_view name) {
    // An existing entry is returned untouched, with its spelling and listed flag; a new one starts
    // with this name's spelling.
    return entries.try_emplace(CacheKeyOf(name), Entry{Engine::Paths::Normalized(name)}).first->second;
}

}  // namespace Framework::HotUpdate
