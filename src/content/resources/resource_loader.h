#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Framework {

class Resource;
class ResourceCache;

/// Fills resources for the cache. It retains a resource while it has it, and reports it in a later frame.
class IResourceLoader : public Engine::Component {
public:
    /// One that has been accepted and not yet reported is ignored.
    virtual void LoadResource(Resource& res) = 0;
    /// Whether the resource will be reported, and can no longer be withdrawn.
    virtual bool IsLoading(const Resource& res) const = 0;
    /// Withdraws a resource that is not loading.
    virtual void RemoveResource(Resource&) {}

    /// The cache that made this loader, which may be gone before the loader's last report.
    void ReportTo(ResourceCache& cache);

protected:
    /// Marks the resource done, gives back the loader's reference and tells the cache.
    void Report(Resource& res) const;

private:
    std::weak_ptr<ResourceCache> cache_;
};

}  // namespace Framework
