#pragma once

#include <span>

#include "app/pack/bundle_plan.h"
#include "platform/runtime/embedded_files.h"

namespace Nimcorax {

/// The four script bundles, once for 32-bit and once for 64-bit clients. Raises when an entry script is missing.
BundlePlan PlanScriptBundles(const std::string& projectFolder, std::span<const Engine::EmbeddedFile> bindingScripts);

}  // namespace Nimcorax
