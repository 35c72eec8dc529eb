#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/assets/hash128.h"

namespace Engine {

/// Downloaded bundles on disk, by file name and version. A copy goes when it has not been used for the expiration
/// delay, or, the longest unused first, when room is needed. Main thread only.
class BundleCache {
public:
    static BundleCache& Get();
    /// Takes stock of what earlier runs left, so the cache is ready as soon as it exists.
    BundleCache();

    const std::string& Folder() const { return folder_; }
    int64_t UsedBytes() const { return usedBytes_; }
    int64_t FreeBytes() const { return maximumBytes > usedBytes_ ? maximumBytes - usedBytes_ : 0; }

    bool IsCached(std::string_view url, const Hash128& version);
    /// The path of the copy, which counts as used now; none when there is no copy.
    std::optional<std::string> Use(std::string_view url, const Hash128& version);
    /// Keeps a copy. Raises when the bytes are not of that version, do not fit or cannot be written.
    void Store(std::string_view url, const Hash128& version, const std::string& bytes);
    void Remove(std::string_view url, const Hash128& version);

    int expirationSeconds = 90 * 86400;
    int64_t maximumBytes = int64_t{4} << 30;
    /// Off, copies are stored unpacked: larger, but quicker to load.
    bool compressionEnabled = true;

private:
    struct Copy {
        int64_t size;
        int64_t lastUseNanoseconds;
    };

    bool IsExpired(const Copy& copy) const;
    void Note(const std::string& key);
    void Evict(std::string key);
    void MakeRoom(int64_t size);

    std::string folder_;
    std::unordered_map<std::string, Copy> copies_;
    int64_t usedBytes_ = 0;
    bool hasDroppedExpired_ = false;
};

}  // namespace Engine
