#include "content/resources/resource_loader.h"

#include "content/resources/resource_cache.h"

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
    if (const auto cache = cache_.lock()) cache->OnResourceDone(res, res.IsSuccess());
}

}  // namespace Framework
