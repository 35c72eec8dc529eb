#pragma once

#include <string>
#include <string_view>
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
    /// The trimmed, non-empty lines of a list, without those that are no content path, which are logged.
    static std::vector<std::string> ReadList(std::string_view text);

    /// Case counts.
    bool IsPersistentObbFile(std::string_view path) const;
    const std::vector<std::string>& GetAllFiles() const { return files_; }

    /// From then on, listed files are read from their copies.
    bool IsProcessFinish = false;

private:
    std::vector<std::string> files_;
};

}  // namespace Framework
