#include "content/expansion/persistent_obb_file_config.h"

#include <algorithm>

#include "content/paths/file_utils.h"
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
    for (const std::string& line : Engine::Strings::Split(list->Text(), '\n')) {
        if (const std::string_view path = Engine::Strings::Trim(line); !path.empty()) files_.emplace_back(path);
    }
    return true;
}

bool PersistentObbFileConfig::IsPersistentObbFile(std::string_view path) const {
    return IsObbPackage() && std::ranges::find(files_, path) != files_.end();
}

}  // namespace Framework
