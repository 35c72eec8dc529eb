#pragma once

#include <string>
#include <vector>

#include "core/singletons/singleton.h"

namespace Framework {

/// The files that cannot be used from inside an expansion file, and are copied out of it into the local cache.
class PersistentObbFileConfig : public Singleton<PersistentObbFileConfig> {
public:
    /// Whether the application runs from an expansion file.
    bool IsObbPackage() const;
    /// Adds the lines of the built-in list; false when the application needs the list and has none.
    bool LoadConfig();

    /// Case counts.
    bool IsPersistentObbFile(std::string_view path) const;
    const std::vector<std::string>& GetAllFiles() const { return files_; }

    /// From then on, listed files are read from their copies.
    bool IsProcessFinish = false;

private:
    std::vector<std::string> files_;
};

}  // namespace Framework
