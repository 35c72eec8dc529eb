#pragma once

#include <map>
#include <string>
#include <vector>

namespace Testing {

/// Paths with their bytes.
using FileMap = std::map<std::string, std::string>;

/// A bundle of these assets, whose paths are under the bundles' asset root.
std::string BundleOf(const FileMap& assets);

/// The bundles of a content version, by file name, as they lie in a platform's folder.
class BundleSet {
public:
    /// Names are without the bundle extension. One that ends in ".hd" or ".sd" is a variant.
    BundleSet& Add(const std::string& name, const FileMap& assets, const std::vector<std::string>& dependencies = {});
    /// With "main_manifest.data".
    FileMap Files() const;
    /// A package of these bundles at version 1.0.0. `entries` are added to it, in place of any of the same name.
    std::string Package(FileMap entries = {}) const;

private:
    struct Bundle {
        std::string bytes;
        std::vector<std::string> dependencies;
    };

    std::map<std::string, Bundle> bundles_;
};

}  // namespace Testing
