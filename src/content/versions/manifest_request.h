#pragma once

#include <memory>
#include <string>

#include "platform/web/web_request.h"

namespace Framework::HotUpdate {

/// Asks for a manifest, with the time of day added to the address so that no cache on the way can answer.
std::shared_ptr<Engine::WebRequest> RequestManifest(const std::string& url);

}  // namespace Framework::HotUpdate
