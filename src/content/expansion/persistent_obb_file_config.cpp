#include "content/expansion/persistent_obb_file_config.h"

#include <algorithm>

#include "content/paths/content_path.h"
#include "content/paths/file_utils.h"
#include "content/versions/cache_layout.h"
#include "core/logging/clogger.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/host.h"
#include "platform/text/strings.h"

namespace Framework {

bool PersistentObbFileConfig::IsObbPackage() const {
    const Engine::HostSettings& host = Engine::Host();
    return host.platform == Engine::HostPlatform::Android && host.dataPath.find(".obb") != std::string::npos;
}

bool PersistentObbFileConfig::LoadConfig() {
    if (!IsObbPackage()) return true;
    const auto* list = Engine::Resources::Load<Engine::TextAsset>(FileUtils::PersistentObbConfigPath);
    if (!list) {
        CLogger::LogError(
            "PersistentObbFileConfig::LoadConfig() - 缺少文件：Resources/persistent-obb-list.manifest!!!");
        return false;
    }
    // Copied into the cache, such a name would be written over the updater's own file, and that file read as it.
    const HotUpdate::CacheLayout cache = HotUpdate::CacheLayout::Current();
    for (std::string& path : ReadList(list->Text())) {
        if (cache.IsReserved(path)) {
            CLogger::LogError(fmt::format("persistent-obb-list: the path \"{}\" is reserved for the updater", path));
        } else {
            files_.push_back(std::move(path));
        }
    }
    return true;
}

// A name that leaves the cache would be checked for and read from wherever it leads, so it is refused as a whole:
// neither copied nor sent to the cache.
std::vector<std::string> PersistentObbFileConfig::ReadList(std::string_view text) {
    std::vector<std::string> paths;
    for (const std::string& line : Engine::Strings::Split(text, '\n')) {
        const std::string_view path = Engine::Strings::Trim(line);
        if (path.empty()) continue;
        if (IsContentPath(path)) {
            paths.emplace_back(path);
        } else {
            CLogger::LogError(fmt::format("persistent-obb-list: the path \"{}\" is not allowed", path));
        }
    }
    return paths;
}

bool PersistentObbFileConfig::IsPersistentObbFile(std::string_view path) const {
    return IsObbPackage() && std::ranges::find(files_, path) != files_.end();
}

}  // namespace Framework
