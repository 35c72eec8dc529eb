#pragma once

#include "platform/object/object.h"

namespace Velk {

/// The built-in resource "BundleSettings", which the simulation loader reads.
struct BundleSettings : Engine::Object {
    bool useRemoteAssetInEditer = false;
    std::string assetBundleURL;
    /// Off, bundles come from `assetBundleURL` rather than from the package.
    bool useStreamingAssets = true;
    bool useResourceCache = false;
};

}  // namespace Velk
