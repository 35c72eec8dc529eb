#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Reads JSON from outside; a byte-order mark is passed over. Bad syntax is a FormatError, and so is nesting beyond
/// `maxDepth`, which would overflow the stack of whatever walks or copies the result.
nlohmann::json ParseJson(std::string_view text, int maxDepth = 256);

}  // namespace Engine
