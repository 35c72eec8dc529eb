#pragma once

#include <string>
#include <string_view>

/// The standard alphabet of RFC 4648, padded with "=", without line breaks.
namespace Engine::Base64 {

std::string Encode(std::string_view bytes);
/// Skips blanks, tabs and line breaks. Raises `FormatError` for anything else that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Engine::Base64
