#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// UTF-8 text in code page 936, the superset of GB2312. A character that the code page lacks becomes "?".
/// Raises an error if the system has no converter for it.
std::string ToCodePage936(std::string_view text);

}  // namespace Engine
