#pragma once

#include "platform/scene/component.h"

namespace Engine {
class ResourceScriptLoader;
}

namespace Framework {

class Resource;

/// The simpler starter, which a start-up scene may hold instead of `Velk.Startup`. It starts the same services and
/// runs "bootstrap/starter_lua.lua" in a ScriptClient; there is no script manager and no hot update.
class NimCoraxStarter : public Engine::Component {
public:
    static constexpr int TargetFrameRate = 36;

    void Start() override;
    void InitFramework();
    virtual void StartLua();

    void OnBindingBundleLoaded(Resource& resource);
    void OnBootstrapBundleLoaded(Resource& resource);

private:
    void KeepScriptBundle(Resource& resource, std::string_view shortName, std::shared_ptr<Resource>& kept);

    std::shared_ptr<Engine::ResourceScriptLoader> loader_;
    std::shared_ptr<Resource> bindingBundle_;
    std::shared_ptr<Resource> bootstrapBundle_;
};

}  // namespace Framework
