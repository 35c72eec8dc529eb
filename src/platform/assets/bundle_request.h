#pragma once

#include <cstdint>

#include "platform/assets/hash128.h"
#include "platform/object/handle.h"
#include "platform/runtime/routine.h"

namespace Engine {

class AssetBundle;
class WebRequest;

/// What a bundle request, or a bundle's load from a file, may hold, as an `Engine::Local`. Set it before the request
/// starts.
struct BundleRequestLimits {
    /// A longer bundle fails the request as a broken reply, or the load. The bundle is held whole until it is opened.
    std::int64_t maxBytes = 256 * 1024 * 1024;
};

/// A web request for a bundle. With a valid version it goes through the bundle cache: a sound copy there is used in
/// place of the URL, and a download is kept. Dropping the request aborts it, and unloads a bundle that nobody took.
class BundleRequest final : public AsyncOperation {
public:
    /// `timeoutSeconds` is real time for the whole transfer; 0 for none. A silent server fails it in any case.
    static std::shared_ptr<BundleRequest> Send(std::string url, Hash128 version = {}, float timeoutSeconds = 0);

    BundleRequest(std::string url, Hash128 version, float timeoutSeconds);
    ~BundleRequest() override;

    bool IsDone() override;
    float Progress() override;
    /// Why the transfer failed; empty while it runs, and when it brought bytes, be they a bundle or not.
    const std::string& ErrorText() const { return errorText_; }
    /// The bundle, which the caller must unload; null when there is none.
    AssetBundle* TakeBundle();

private:
    void Fetch(std::string url);
    void FinishCopy(WebRequest& transfer);
    void FinishDownload(WebRequest& transfer);

    std::string url_;
    Hash128 version_;
    float timeoutSeconds_;
    std::shared_ptr<WebRequest> transfer_;
    bool readsCopy_ = false;
    std::string errorText_;
    Handle<AssetBundle> bundle_;
};

}  // namespace Engine
