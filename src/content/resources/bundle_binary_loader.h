#pragma once

#include <deque>
#include <utility>

#include "content/resources/resource.h"
#include "platform/scene/component.h"

namespace Framework {

/// Transfers resources, a few at a time and in order of arrival, for the loader that holds them. A failure shows in the
/// resource's error text. Transfers stop with the component, without a call.
class BundleBinaryLoader : public Engine::Component {
public:
    static constexpr int MAX_CONCUR_COUNT = 5;
    static constexpr float TIMEOUT = 20;  ///< Seconds of real time for each try of a bundle.
    static constexpr int RETRY_TIME = 2;  ///< Tries in all.

    void EnableCoraxCachingSystem(bool enable) { usesCache_ = enable; }
    /// Called, in a later frame than the request, when a transfer has ended.
    void SetResAssetLoadedCallback(Resource::Handler callback) { onLoaded_ = std::move(callback); }

    /// The loader that this one works for, which is destroyed with it.
    void GoWith(Engine::Component& whole) { whole_ = whole; }
    void RequestAsset(Resource& res);
    bool HasIdleLoader() const { return running_ < MAX_CONCUR_COUNT; }

protected:
    void TearDown() override;

private:
    /// The loader's count on a resource that it has, given back when the hold ends or lets go, also when a
    /// transfer stops with the component.
    class Hold {
    public:
        explicit Hold(Resource::Ptr res) : res_(std::move(res)) { res_->Retain(); }
        Hold(Hold&&) noexcept = default;
        Hold& operator=(Hold&&) = delete;
        ~Hold() { LetGo(); }
        const Resource::Ptr& Get() const { return res_; }
        void LetGo() {
            if (res_) std::exchange(res_, nullptr)->Release();
        }

    private:
        Resource::Ptr res_;
    };

    Engine::Routine Work();
    Engine::Routine FetchBundle(Resource::Ptr res, std::string url);

    std::deque<Hold> waiting_;
    int running_ = 0;
    bool usesCache_ = false;
    Resource::Handler onLoaded_;
    Engine::Handle<Engine::Component> whole_;
};

}  // namespace Framework
