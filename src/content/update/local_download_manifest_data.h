#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/versions/records.h"

namespace Framework::InGameUpdate {

/// The files that the in-game updater has installed.
class LocalDownloadManifestData {
public:
    /// A file that is missing or does not read is an empty list, so that its groups are downloaded again.
    static LocalDownloadManifestData Load(const std::string& file);
    void Save(const std::string& file) const;
    /// What `Save` writes.
    std::string ToJson() const;

    /// Null when the file is not installed. Paths are compared as the cache compares them.
    const Download::DownloadFileInfo* GetLocalFileInfo(const std::string& path) const;
    /// Replaces the entries of the same paths, and those that their install replaces in the cache: a file above one
    /// of them, and the files under one of them.
    void AddDownloadItems(const std::vector<Download::DownloadFileInfo>& items);

private:
    std::string version_;
    /// By the cache's key of each path.
    std::map<std::string, Download::DownloadFileInfo, std::less<>> assets_;
};

}  // namespace Framework::InGameUpdate
