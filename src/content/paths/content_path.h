#pragma once

#include <string_view>

namespace Framework {

/// Whether a name that a manifest or an archive gives may become a file or resource path under a root. It must be
/// relative: it starts with no slash of either kind, and its first part holds no ":", so it names no drive and no
/// scheme. It must hold no NUL, no ".." part between slashes of either kind, and no part that ends as the file beside
/// a file that is being replaced does. Such names steer reads, writes and deletions.
bool IsContentPath(std::string_view name);

}  // namespace Framework
