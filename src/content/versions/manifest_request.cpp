/*
 * Sends a manifest request under the limits in force at the call and hands it back unfinished: the
 * caller awaits it, then checks its error text before reading the body.
 */
#include "content/versions/manifest_request.h"

#include <chrono>

#include "platform/runtime/local.h"
#include "platform/text/numbers.h"

namespace Framework::HotUpdate {

std::shared_ptr<Engine::WebRequest> RequestManifest(const std::string& url) {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    // "host/version" takes '?', while "host/version?zone=1" takes '&', since a second '?' would
    // run into the value of `zone`.
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    const ManifestLimits& limits = Engine::Local<ManifestLimits>();
    return Engine::WebRequest::Send(url + separator + "__cdn_asset_version__=" + Engine::Numbers::ToText(now.count()),
                                    {.timeoutSeconds = limits.deadlineSeconds,
                                     .stallSeconds = limits.stallSeconds,
                                     .maxBodyBytes = limits.maxBytes});
}

}  // namespace Framework::HotUpdate
