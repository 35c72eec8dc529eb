/*
 * Handles paths purely as strings. JoinUnder tests a name with StaysUnderRoot and then joins its
 * Normalized form, and the test normalizes too, so the text that was checked is the text that is
 * joined.
 */
#include "platform/files/paths.h"

#include <algorithm>

#include "platform/diagnostics/error.h"

namespace Engine::Paths {

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // At least one character is kept, so "/a" gives "/" and not the empty result of a bare name.
    return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string Join(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

bool StaysUnderRoot(std::string_view name) {
    const std::string parts = "/" + Normalized(name) + "/";
    // The added slashes make ".." match only as a whole part: "a/.." becomes "/a/../" and is
    // refused, "a..b" passes.
    return parts != "//" && parts.find('\0') == std::string::npos && parts.find("/../") == std::string::npos;
}

std::string Normalized(std::string_view name) {
    std::string result;
    while (!name.empty()) {
        const std::string_view part = name.substr(0, name.find_first_of("/\\"));
        // The last part has no slash after it, so its size plus one would overrun.
        name.remove_prefix(std::min(part.size() + 1, name.size()));
        if (part.empty() || part == ".") continue;
        if (!result.empty()) result += '/';
        result += part;
    }
    return result;
}

std::string JoinUnder(std::string_view root, std::string_view name) {
    if (!StaysUnderRoot(name)) throw Error("the path \"{}\" does not name a file under its root", name);
    return Join(root, Normalized(name));
}

}  // namespace Engine::Paths
