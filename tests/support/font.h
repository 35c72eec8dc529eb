#pragma once

#include <string>

namespace Testing {

/// A TrueType font of two glyphs, the missing one (empty) and "A" (a square 800 units high in an em of 1000): a few
/// hundred bytes, for tests and seeds that need a font file of their own.
std::string SquareFont();

}  // namespace Testing
