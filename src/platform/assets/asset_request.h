#pragma once

#include <functional>
#include <vector>

#include "platform/object/object.h"
#include "platform/runtime/routine.h"

namespace Engine {

/// Work that runs at the start of the next frame, whether or not anyone waits for it.
class AssetRequest final : public AsyncOperation {
public:
    using Work = std::function<std::vector<Object*>()>;

    /// An error in `work` is logged, and becomes the request's error text.
    static std::shared_ptr<AssetRequest> Start(Work work);
    /// For work that gives one asset, or null.
    static std::shared_ptr<AssetRequest> StartOne(std::function<Object*()> work);

    /// Runs `work` now, and ends the request with what it gives or with its error. For a request made rather than
    /// started, whose work waits for a turn of its own.
    void Complete(const Work& work);

    bool IsDone() override { return done_; }
    bool Succeeded() const { return done_ && errorText_.empty(); }
    const std::string& ErrorText() const { return errorText_; }

    /// The first result; null when there is none, or not yet.
    Object* Asset() const { return assets_.empty() ? nullptr : assets_.front().Get(); }
    template <class T>
    T* AssetAs() const {
        return Cast<T>(Asset());
    }
    const std::vector<Handle<Object>>& AllAssets() const { return assets_; }

private:
    bool done_ = false;
    std::string errorText_;
    std::vector<Handle<Object>> assets_;
};

}  // namespace Engine
