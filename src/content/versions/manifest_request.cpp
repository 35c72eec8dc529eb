#include "content/versions/manifest_request.h"

#include <chrono>

#include "platform/text/numbers.h"

namespace Framework::HotUpdate {

std::shared_ptr<Engine::WebRequest> RequestManifest(const std::string& url) {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    return Engine::WebRequest::Send(url + separator + "__cdn_asset_version__=" + Engine::Numbers::ToText(now.count()));
}

}  // namespace Framework::HotUpdate
