#pragma once

#include <set>
#include <string>

#include "platform/assets/asset_collection.h"

namespace Nimcorax {

/// From one asset to another, by their full names.
using References = std::set<std::pair<std::string, std::string>>;

/// Loads every file that may refer to others, as a client would, and gives the references between the game's assets.
/// Raises for the first file that does not load. No client may be running.
References CheckContent(Engine::AssetCollection::Source gameAssets, Engine::AssetCollection::Source resources);

}  // namespace Nimcorax
