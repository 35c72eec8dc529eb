#include "content/update/local_download_manifest_data.h"

#include "content/versions/local_cache_version_data_mgr.h"
#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/runtime/local.h"
#include "platform/text/numbers.h"

namespace Framework::InGameUpdate {

LocalDownloadManifestData LocalDownloadManifestData::Load(const std::string& file) {
    LocalDownloadManifestData list;
    const auto text = Engine::Files::ReadIfPresent(file, Engine::Local<HotUpdate::RecordLimits>().maxBytes);
    if (!text) return list;
    try {
        // Paths that clash are settled as the cache settles them, so that a list of an earlier build still reads.
        const auto record = DownloadManifestData::FromInstalledJson(*text);
        list.version_ = record.version;
        list.AddDownloadItems(record.assets);
        CLogger::Log("LocalDownloadManifestDataMgr:Load() - path: " + file);
    } catch (const Engine::FormatError& error) {
        CLogger::LogError(fmt::format("LocalDownloadManifestDataMgr:Load() - {}: {}", file, error.what()));
    }
    return list;
}

void LocalDownloadManifestData::Save(const std::string& file) const {
    Engine::Files::Replace(file, ToJson());
    CLogger::Log("LocalDownloadManifestDataMgr:Save() - path: " + file);
}

std::string LocalDownloadManifestData::ToJson() const {
    DownloadManifestData record{.version = version_};
    for (const auto& [path, item] : assets_) record.assets.push_back(item);
    return record.ToJson();
}

const Download::DownloadFileInfo* LocalDownloadManifestData::GetLocalFileInfo(const std::string& path) const {
    const auto found = assets_.find(HotUpdate::CacheKeyOf(path));
    return found == assets_.end() ? nullptr : &found->second;
}

void LocalDownloadManifestData::AddDownloadItems(const std::vector<Download::DownloadFileInfo>& items) {
    for (const Download::DownloadFileInfo& item : items) {
        const std::string key = HotUpdate::CacheKeyOf(item.path);
        // As in the cache, the file takes the place of a file above it and of a folder where it goes.
        for (std::size_t slash = key.find('/'); slash != std::string::npos; slash = key.find('/', slash + 1)) {
            if (const auto above = assets_.find(std::string_view(key).substr(0, slash)); above != assets_.end())
                assets_.erase(above);
        }
        const std::string under = key + "/";
        for (auto at = assets_.lower_bound(under); at != assets_.end() && at->first.starts_with(under);)
            at = assets_.erase(at);
        assets_.insert_or_assign(key, item);
    }
}

}  // namespace Framework::InGameUpdate
