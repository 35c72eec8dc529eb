#include "content/resources/resource_loader.h"

#include "content/resources/resource_cache.h"
#include "platform/diagnostics/debug.h"

namespace Framework {

void IResourceLoader::ReportTo(ResourceCache& cache) {
    cache_ = Engine::SharedFrom(cache);
}

void IResourceLoader::Report(Resource& res) const {
    // Nobody is left to let go of what it brought, and it cannot be used.
    if (res.IsDestroy()) {
        res.ReleaseContent();
        if (res.ErrorText.empty()) res.ErrorText = "it was destroyed while it loaded";
    }
    res.IsDone = true;
    res.Release();
    if (const auto cache = cache_.lock()) cache->OnResourceDone(res, res.HasLoaded());
}

// The routines stop first, so that no load ends during the reports. A listener may destroy another loader, ask for the
// path again or release what it holds: each report is on its own, and none of the resources is this loader's any more.
void IResourceLoader::TearDown() {
    isGone_ = true;
    Component::TearDown();
    for (const std::shared_ptr<Resource>& res : TakeUnreported()) {
        if (res->IsDone) continue;
        res->ReleaseContent();
        res->ErrorText = kGoneText;
        Engine::Guard([&] { Report(*res); });
    }
}

}  // namespace Framework
