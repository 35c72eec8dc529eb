/*
 * Defers work to the application's queue and turns its results, or the exception it throws, into a
 * finished operation that callers can poll.
 */
#include "platform/assets/asset_request.h"

#include "platform/diagnostics/debug.h"
#include "platform/runtime/application.h"

namespace Engine {

std::shared_ptr<AssetRequest> AssetRequest::Start(Work work) {
    auto request = std::make_shared<AssetRequest>();
    // The posted function shares ownership, so the request lives until its work has run.
    Application::Get().Post([request, work = std::move(work)] { request->Complete(work); });
    return request;
}

std::shared_ptr<AssetRequest> AssetRequest::StartOne(std::function<Object*()> work) {
    return Start([work = std::move(work)] {
        Object* asset = work();
        // Null becomes an empty list, not a list that holds null.
        return asset ? std::vector{asset} : std::vector<Object*>();
    });
}

void AssetRequest::Complete(const Work& work) {
    try {
        for (Object* asset : work()) assets_.emplace_back(asset);
    } catch (const std::exception& error) {
        errorText_ = error.what();
        Debug::LogError(errorText_);
    }
    // Set after a failure too, or whoever waits would never go on.
    done_ = true;
}

}  // namespace Engine
