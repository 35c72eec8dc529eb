#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/web/web_request.h"

namespace Framework::HotUpdate {

/// What a manifest request may take, as an `Engine::Local`. Set it before the request starts.
struct ManifestLimits {
    std::int64_t maxBytes = 16 * 1024 * 1024;  ///< A longer manifest fails the request as a broken reply.
    float deadlineSeconds = 120;               ///< Real time for the whole request.
    /// Real time in which some bytes must arrive, and at least `Engine::WebLimits::minBytesPerStall`.
    float stallSeconds = std::chrono::duration<float>(Engine::Local<Engine::WebLimits>().stallTimeout).count();
};

/// Asks for a manifest, with the time of day added to the address so that no cache on the way can answer.
std::shared_ptr<Engine::WebRequest> RequestManifest(const std::string& url);

}  // namespace Framework::HotUpdate
