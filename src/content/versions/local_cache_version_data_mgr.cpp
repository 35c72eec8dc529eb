#include "content/versions/local_cache_version_data_mgr.h"

#include "content/versions/records.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"

namespace Framework::HotUpdate {

std::string CacheKeyOf(std::string_view name) {
    return Engine::Strings::ToLower(Engine::Paths::Normalized(name));
}

void LocalCacheVersionDataMgr::Init(const std::vector<std::string>& listedNames,
                                    const std::vector<std::string>& filesOnDisk) {
    const std::lock_guard lock(mutex_);
    byLowerCaseName_.clear();
    for (const std::string& file : filesOnDisk) EntryFor(file);
    for (const std::string& name : listedNames) EntryFor(name).listed = true;
}

void LocalCacheVersionDataMgr::Clear() {
    Init({}, {});
}

void LocalCacheVersionDataMgr::AddCacheFile(std::string_view name) {
    CLogger::Log(fmt::format("VersionMgr::UpdateLocalCacheData() - UpdateLocalCacheData: {}", name));
    const std::lock_guard lock(mutex_);
    EntryFor(name).listed = true;
}

std::optional<std::string> LocalCacheVersionDataMgr::Find(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = byLowerCaseName_.find(CacheKeyOf(name));
    if (found == byLowerCaseName_.end() || !found->second.listed) return std::nullopt;
    return found->second.spelling;
}

std::string LocalCacheVersionDataMgr::PlaceFor(std::string_view name) {
    const std::lock_guard lock(mutex_);
    return EntryFor(name).spelling;
}

void LocalCacheVersionDataMgr::Save(const std::string& file, std::string version) {
    const std::lock_guard lock(saveMutex_);
    Engine::Files::Replace(file, ToJson(std::move(version)));
    CLogger::Log("VersionMgr::SaveLocalCacheVersionData() - SaveLocalCacheVersionData:" + file);
}

std::string LocalCacheVersionDataMgr::ToJson(std::string version) const {
    LocalCacheVersionData record{.version = std::move(version)};
    const std::lock_guard lock(mutex_);
    for (const auto& [name, entry] : byLowerCaseName_) {
        if (entry.listed) record.fileNames.push_back(name);
    }
    return record.ToJson();
}

LocalCacheVersionDataMgr::Entry& LocalCacheVersionDataMgr::EntryFor(std::string_view name) {
    return byLowerCaseName_.try_emplace(CacheKeyOf(name), Entry{Engine::Paths::Normalized(name)}).first->second;
}

}  // namespace Framework::HotUpdate
