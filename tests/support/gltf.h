#pragma once

#include <string>

namespace Testing {

/// The binary form of a glTF model: its JSON text and its one buffer, each padded to a multiple of four bytes.
std::string GlbOf(std::string text, std::string buffer);

}  // namespace Testing
