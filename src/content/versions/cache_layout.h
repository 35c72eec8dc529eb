#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/versions/records.h"

namespace Framework::HotUpdate {

/// Where the local cache keeps what. It is a copy of the roots, which scripts may change, so a worker can hold it.
struct CacheLayout {
    std::string root;
    std::string tempRoot;        ///< Of the hot update's downloads.
    std::string inGameTempRoot;  ///< Of the in-game updater's downloads.

    /// Main thread. An error before the path roots are initialised.
    static CacheLayout Current();

    std::string VersionFile() const;
    std::string CacheListFile() const;
    std::string DownloadListFile() const;
    /// Where an install is made ready, and what it replaced is kept until it has ended.
    std::string InstallFolder() const;

    /// Whether content of this name would overwrite a record or a download, on a disk that ignores case too.
    bool IsReserved(std::string_view name) const;
    /// Throws if the download root holds the cache: an install deletes that root once it has placed the downloads.
    void CheckDownloadRoot(std::string_view downloads) const;
    /// Throws unless each file, with what the file that replaces it adds to its name, fits under every root where an
    /// update writes it: a longer path is more than a file system takes, and the file could never be placed.
    void CheckPlaceable(const std::vector<Download::DownloadFileInfo>& files) const;
    /// The relative paths of the files on disk that are not reserved.
    std::vector<std::string> ListContent() const;
};

}  // namespace Framework::HotUpdate
