#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

constexpr int kMaxJsonDepth = 256;

/// Reads JSON from outside; a byte-order mark is passed over. Bad syntax is a FormatError, and so is nesting beyond
/// `maxDepth`, which would overflow the stack of whatever walks or copies the result.
nlohmann::json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// The same value, indented or without any space, with its keys in their order. Raises as ParseJson does.
std::string ReformatJson(std::string_view text, bool indented);

}  // namespace Engine
