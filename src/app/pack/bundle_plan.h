#pragma once

#include <map>

#include "app/pack/file_set.h"

namespace Nimcorax {

struct PlannedBundle {
    FileSet assets;
    /// The file names of the bundles that it needs, each with a file here that refers there.
    std::map<std::string, std::string> dependencies;
    bool isVariant = false;
    std::string origin;
};

/// By file name.
using BundlePlan = std::map<std::string, PlannedBundle>;

}  // namespace Nimcorax
