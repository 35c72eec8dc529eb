#include "content/resources/resource_loader.h"

#include "content/resources/resource_cache.h"

namespace Framework {

void IResourceLoader::Report(Resource& res) {
    res.IsDone = true;
    res.Release();
    ResourceCache::Instance().OnResourceDone(res, res.IsSuccess());
}

}  // namespace Framework
