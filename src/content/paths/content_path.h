#pragma once

#include <string_view>

namespace Framework {

/// Whether a name that a manifest or an archive gives may become a file or resource path under a root. It must be
/// relative: it starts with no slash of either kind, and its first part holds no ":", so it names no drive and no
/// scheme. It must hold no NUL, and no ".." part between slashes of either kind. Such names steer reads, writes and
/// deletions.
bool IsContentPath(std::string_view name);

}  // namespace Framework
