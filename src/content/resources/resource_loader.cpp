#include "content/resources/resource_loader.h"

#include "content/resources/resource_cache.h"

namespace Framework {

void IResourceLoader::ReportTo(ResourceCache& cache) {
    cache_ = Engine::SharedFrom(cache);
}

void IResourceLoader::Report(Resource& res) const {
    // Nobody is left to let go of it.
    if (res.IsDestroy()) res.ReleaseContent();
    res.IsDone = true;
    res.Release();
    if (const auto cache = cache_.lock()) cache->OnResourceDone(res, res.IsSuccess());
}

}  // namespace Framework
