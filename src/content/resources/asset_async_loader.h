#pragma once

#include <deque>
#include <list>

#include "content/resources/resource.h"
#include "platform/scene/component.h"

namespace Framework {

/// Limits how many assets are being loaded out of bundles at once; the rest wait in order of arrival. A request that
/// the resource can answer from what it has stored is answered inside the call.
class AssetAsyncLoader : public Engine::Component {
public:
    static constexpr int MaxLoadingCount = 3;

    /// A loader that preloads through this one, which is destroyed with it.
    void GoWith(Engine::Component& whole) { whole_ = whole; }
    void PreloadResAssetBundleAsset(Resource& res, Resource::Handler callback);
    /// A resource that has not loaded successfully gives null, and so does every request that the loader still has
    /// when it is destroyed.
    void GetAssetAsync(Resource& res, Resource::AssetHandler callback, Resource::AssetQuery query);
    /// Drops the requests that wait; running ones go on.
    void Clear() { waiting_.clear(); }

protected:
    void TearDown() override;

private:
    void Enqueue(Engine::Routine request);
    Engine::Routine Work();

    std::deque<Engine::Routine> waiting_;
    std::list<Resource::AssetHandler> unanswered_;
    Engine::Handle<Engine::Component> whole_;
    int loadingCount_ = 0;
};

}  // namespace Framework
