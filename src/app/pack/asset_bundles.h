#pragma once

#include "app/pack/bundle_plan.h"
#include "app/pack/content_check.h"

namespace Nimcorax {

/// Sorts the files of the folder "GameAssets" into bundles. Raises when bundles would depend on each other in a cycle.
BundlePlan PlanAssetBundles(const std::string& folder, const std::vector<Engine::AssetCollection::File>& files,
                            const References& references);

}  // namespace Nimcorax
