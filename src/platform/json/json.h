#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

constexpr int kMaxJsonDepth = 256;

/// Reads JSON from outside; a byte-order mark is passed over. Bad syntax is a FormatError, and so is nesting beyond
/// `maxDepth`, which would overflow the stack of whatever walks or copies the result.
nlohmann::json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// Called with a member's name and one element of its array, which it may take.
using JsonElementSink = std::function<void(const std::string& member, nlohmann::json& element)>;

/// Reads a JSON object as ParseJson does, but hands each element of a member that is an array to `sink` as soon as it
/// is complete, and leaves the array empty: so a long list never stands whole in memory as JSON. A member that is
/// repeated is a FormatError. Whatever is not an object is read as ParseJson would.
nlohmann::json ParseJsonStreamingArrays(std::string_view text, const JsonElementSink& sink,
                                        int maxDepth = kMaxJsonDepth);

/// The same value, indented or without any space, with its keys in their order. Raises as ParseJson does.
std::string ReformatJson(std::string_view text, bool indented);

}  // namespace Engine
