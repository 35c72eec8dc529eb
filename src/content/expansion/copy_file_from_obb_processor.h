#pragma once

#include "content/resources/resource.h"
#include "core/singletons/singleton.h"

namespace Framework {

/// Copies files out of the expansion file into the local cache, through the resource cache. A copy is whole or absent;
/// one that fails is logged, and tried again at the next start.
class CopyFileFromObbProcessor : public Singleton<CopyFileFromObbProcessor> {
public:
    /// Called once at the end of each run, whatever failed.
    void setCompleteCallBack(Engine::Callback<> action) { onComplete_ = std::move(action); }
    /// Copies those that are not there yet; nothing unless the application runs from an expansion file.
    void Process(const std::vector<std::string>& paths);

private:
    void startLoad(const std::vector<std::string>& paths);
    void onLoaded(Resource& res);

    size_t remaining_ = 0;
    Engine::Callback<> onComplete_;
};

}  // namespace Framework
