#include "content/paths/content_path.h"

#include "platform/files/file.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"

namespace Framework {

namespace {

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
           !NamesAReplacement(name);
}

}  // namespace Framework
