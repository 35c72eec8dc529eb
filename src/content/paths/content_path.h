#pragma once

#include <cstddef>
#include <string_view>

namespace Framework {

/// The most that a file system takes for a whole path. A longer name could never be placed, and each step that
/// handles it would hold a copy of its own.
inline constexpr std::size_t kMaxContentPathBytes = 4096;

/// Whether a name that a manifest or an archive gives may become a file or resource path under a root. It must be
/// relative: it starts with no slash of either kind, and its first part holds no ":", so it names no drive and no
/// scheme. It must be no longer than `kMaxContentPathBytes`, and hold no NUL, no ".." part between slashes of either
/// kind, no part too long for a file system to take beside the file that replaces it, and no part that ends as that
/// file does. Such names steer reads, writes and deletions.
bool IsContentPath(std::string_view name);

}  // namespace Framework
