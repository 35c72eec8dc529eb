#include "content/paths/content_path.h"

#include "platform/files/paths.h"

namespace Framework {

bool IsContentPath(std::string_view name) {
    const std::string_view first = name.substr(0, name.find_first_of("/\\"));
    const bool isAbsolute = first.empty() || first.find(':') != first.npos;
    return !isAbsolute && Engine::Paths::StaysUnderRoot(name);
}

}  // namespace Framework
