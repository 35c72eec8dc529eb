#pragma once

#include <string>

namespace Nimcorax {

/// Packs the project and puts the package in place in one step. No client may be running.
void WritePackage(const std::string& projectFolder, const std::string& packageFile);

/// The package that a client runs: a file as it is, or a project packed into a temporary one.
class Package {
public:
    explicit Package(const std::string& packageOrProject);
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    /// Absolute.
    const std::string& Path() const { return path_; }

private:
    void PackIntoTemporaryFile(const std::string& projectFolder);

    std::string path_;
    bool isTemporary_ = false;
};

}  // namespace Nimcorax
