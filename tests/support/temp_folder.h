#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed, with all that it holds, at the end of the scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view relative) const;

    /// Creates the file and the folders above it; returns its full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    /// The file's bytes; empty when there is no such file.
    std::string Read(std::string_view relative) const;

private:
    std::string path_;
};

}  // namespace Testing
