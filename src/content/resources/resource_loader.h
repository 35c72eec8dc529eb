#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Framework {

class Resource;
class ResourceCache;

/// Fills resources for the cache. It retains a resource while it has it, and reports it in a later frame. Its loads
/// stop with it: when it is destroyed, each resource that it has not reported is reported as failed.
class IResourceLoader : public Engine::Component {
public:
    /// The error text of a resource whose loader was destroyed before it could report it.
    static constexpr std::string_view kGoneText = "its loader was destroyed while it loaded";

    /// One that has been accepted and not yet reported is ignored.
    virtual void LoadResource(Resource& res) = 0;
    /// Whether the resource will be reported, and can no longer be withdrawn.
    virtual bool IsLoading(const Resource& res) const = 0;
    /// Withdraws a resource that is not loading.
    virtual void RemoveResource(Resource&) {}

    /// The cache that made this loader, which may be gone before the loader's last report.
    void ReportTo(ResourceCache& cache);
    /// From the start of its destruction on, the loader takes no resource.
    bool IsGone() const { return isGone_; }

protected:
    /// Marks the resource done, gives back the loader's reference and tells the cache.
    void Report(Resource& res) const;
    /// Hands over every resource that it has accepted and not reported, and forgets them.
    virtual std::vector<std::shared_ptr<Resource>> TakeUnreported() = 0;
    void TearDown() override;

private:
    std::weak_ptr<ResourceCache> cache_;
    bool isGone_ = false;
};

}  // namespace Framework
