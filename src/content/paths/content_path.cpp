#include "content/paths/content_path.h"

#include <algorithm>

#include "platform/files/file.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"

namespace Framework {

namespace {

/// The most that a file system takes for one name in a folder.
constexpr std::size_t kMaxFileNameBytes = 255;

/// Whether a part of the name is too long to become a file, with what a replacement adds to it beside the file.
bool HasPartTooLong(std::string_view name) {
    constexpr std::size_t kLongest = kMaxFileNameBytes - Engine::kReplacementSuffix.size();
    while (!name.empty()) {
        const std::size_t end = std::min(name.find_first_of("/\\"), name.size());
        if (end > kLongest) return true;
        name.remove_prefix(std::min(end + 1, name.size()));
    }
    return false;
}

/// Whether a part of the name is where new content for a file of the same name is written beside it, also on a disk
/// that ignores case.
bool NamesAReplacement(std::string_view name) {
    const std::string parts = Engine::Strings::ToLower(Engine::Paths::Normalized(name)) + "/";
    return parts.find(std::string(Engine::kReplacementSuffix) + "/") != std::string::npos;
}

}  // namespace

bool IsContentPath(std::string_view name) {
    const std::string_view first = name.substr(0, name.find_first_of("/\\"));
    const bool isAbsolute = first.empty() || first.find(':') != first.npos;
    return name.size() <= kMaxContentPathBytes && !isAbsolute && Engine::Paths::StaysUnderRoot(name) &&
           !HasPartTooLong(name) && !NamesAReplacement(name);
}

}  // namespace Framework
