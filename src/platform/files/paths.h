#pragma once

#include <string>
#include <string_view>

/// Paths as text: nothing here touches the disk.
namespace Engine::Paths {

/// What stands before the last "/": empty without one, "/" for a file in the root.
std::string FolderOf(std::string_view path);
std::string WithForwardSlashes(std::string_view path);
/// The two with one "/" between them. For names that the program trusts; see `JoinUnder`.
std::string Join(std::string_view folder, std::string_view name);

/// False for a name that is empty, or holds NUL or a ".." part between slashes of either kind.
bool StaysUnderRoot(std::string_view name);
/// `name` with forward slashes, and without its empty and "." parts (so without leading or trailing slashes).
std::string Normalized(std::string_view name);
/// Where an untrusted name lies under `root`. Leading slashes are harmless; throws unless it `StaysUnderRoot`.
std::string JoinUnder(std::string_view root, std::string_view name);

}  // namespace Engine::Paths
