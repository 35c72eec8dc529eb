#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

std::string Gzip(std::string_view bytes);

/// Unpacks a gzip stream of one member or several. A damaged or cut stream is an Error, as are bytes after the last
/// member and a stream that unpacks to more than `maxBytes`, which is checked as the output grows.
std::string Gunzip(std::string_view compressed, std::size_t maxBytes);

}  // namespace Engine
