#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ApiReference {

/// The `///` comment above each class, struct, enumeration and namespace that the headers declare, keyed by its
/// qualified name with dots ("Engine.Transform", "Velk.AxisVibrator.Axis"). Its lines are kept as they are written,
/// without the slashes and the one space after them.
using ClassComments = std::map<std::string, std::string>;

/// Reads every header under `sourceRoot`, in the order of their paths; the first comment found for a name stays.
ClassComments ReadClassComments(const std::filesystem::path& sourceRoot);

/// Reads the text of one header.
void AddClassComments(std::string_view header, ClassComments& comments);

}  // namespace ApiReference
