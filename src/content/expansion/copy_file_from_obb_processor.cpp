#include "content/expansion/copy_file_from_obb_processor.h"

#include "content/expansion/persistent_obb_file_config.h"
#include "content/paths/file_utils.h"
#include "content/resources/resource_cache.h"
#include "core/logging/clogger.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/numbers.h"

namespace Framework {

using Engine::Numbers::ToText;

namespace {

bool IsCopied(const std::string& path) {
    const std::string target = FileUtils::Roots().LocalResRootPath + path;
    const bool exists = Engine::Files::IsFile(target);
    Engine::Debug::Log(fmt::format("CopyFileFromObbProcessor Process exist:{} checkPath:{}", ToText(exists), target));
    return exists;
}

void Extract(const Resource& res) {
    CLogger::ForceLog(
        fmt::format("CopyFileFromObbProcessor onLoaded::resPath={},isSuccess={}", res.ResPath, ToText(res.IsSuccess())),
        "#ffffff");
    const auto bytes = res.GetBytes();
    if (!bytes) return;
    Engine::Debug::Log(fmt::format("Extracting {} to Persistant Data", res.ResPath));
    Engine::Files::Replace(Engine::Paths::JoinUnder(FileUtils::Roots().LocalResRootPath, res.ResPath), *bytes);
}

}  // namespace

void CopyFileFromObbProcessor::Process(const std::vector<std::string>& paths) {
    std::vector<std::string> missing;
    if (PersistentObbFileConfig::Instance().IsObbPackage()) {
        missing = paths;
        std::erase_if(missing, IsCopied);
    }
    startLoad(missing);
}

void CopyFileFromObbProcessor::startLoad(const std::vector<std::string>& paths) {
    remaining_ += paths.size();
    if (remaining_ == 0) return onComplete_();
    const Resource::Handler handler(this, &CopyFileFromObbProcessor::onLoaded);
    for (const std::string& path : paths) ResourceCache::Instance().GetResource(path, handler, ResourceType::BYTES);
}

void CopyFileFromObbProcessor::onLoaded(Resource& res) {
    try {
        Extract(res);
    } catch (const Engine::Error& error) {
        Engine::Debug::LogError(fmt::format("Extracting {} failed: {}", res.ResPath, error.what()));
    }
    if (--remaining_ > 0) return;
    ResourceCache::Instance().DestroyUnusedResources();
    onComplete_();
}

}  // namespace Framework
