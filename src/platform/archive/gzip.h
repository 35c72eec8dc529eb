#pragma once

#include <string>
#include <string_view>

namespace Engine {

std::string Gzip(std::string_view bytes);

/// Unpacks a gzip stream of one member or several. A damaged or cut stream is an Error.
std::string Gunzip(std::string_view compressed);

}  // namespace Engine
