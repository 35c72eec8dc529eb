#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "api_reference/api_model.h"

namespace ApiReference {

/// What writes the committed reference anew.
inline constexpr std::string_view kRegenerateCommand = "cmake --build --preset release --target api-reference";

/// File name and text of each page of the reference: "README.md", the index; one page for each namespace, named
/// after it ("Engine.md", "Framework.HotUpdate.md"; "Globals.md" for the classes outside any namespace); and the
/// annotations, "nimcorax.lua".
using Pages = std::map<std::string, std::string>;

Pages WriteReference(const Api& api);

/// The annotations for editors: `---@class`, `---@field`, `---@param`, `---@return` and the like.
std::string WriteAnnotations(const Api& api);

}  // namespace ApiReference
