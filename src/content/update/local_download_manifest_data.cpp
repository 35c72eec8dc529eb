#include "content/update/local_download_manifest_data.h"

#include "core/logging/clogger.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/numbers.h"

namespace Framework::InGameUpdate {

LocalDownloadManifestData LocalDownloadManifestData::Load(const std::string& file) {
    LocalDownloadManifestData list;
    const auto text = Engine::Files::ReadIfPresent(file);
    if (!text) return list;
    try {
        const auto record = DownloadManifestData::FromJson(*text);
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
    const auto found = assets_.find(Engine::Paths::Normalized(path));
    return found == assets_.end() ? nullptr : &found->second;
}

void LocalDownloadManifestData::AddDownloadItems(const std::vector<Download::DownloadFileInfo>& items) {
    for (const Download::DownloadFileInfo& item : items) assets_[Engine::Paths::Normalized(item.path)] = item;
}

}  // namespace Framework::InGameUpdate
