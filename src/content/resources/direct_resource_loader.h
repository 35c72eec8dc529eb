#pragma once

#include <deque>

#include "content/resources/resource.h"
#include "content/resources/resource_loader.h"

namespace Framework {

/// The loader of Direct mode: it reads the project's assets one at a time, each with one retry. Outside the editor
/// there is no project, and every load fails.
class DirectResourceLoader : public IResourceLoader {
public:
    void LoadResource(Resource& res) override;
    bool IsLoading(const Resource& res) const override { return loading_.get() == &res; }
    bool IsWaitting(const Resource& res) const;
    void RemoveResource(Resource& res) override;
    bool HasIdleLoader() const { return !loading_; }

protected:
    std::vector<Resource::Ptr> TakeUnreported() override;

private:
    Engine::Routine Work();

    std::deque<Resource::Ptr> waiting_;
    Resource::Ptr loading_;
};

}  // namespace Framework
