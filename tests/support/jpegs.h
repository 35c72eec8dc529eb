#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A grey JPEG whose blocks are flat, coded with one-bit codes: a sequential block takes two bits ("00"), a block of a
/// progressive DC scan one ("0"). `scan` is the coded data, `restartInterval` the blocks between restart markers.
std::string FlatJpeg(bool progressive, int width, int height, std::string_view scan, int restartInterval = 0);

/// The same file with the size in its frame header replaced.
std::string WithClaimedSize(std::string jpeg, int width, int height);

}  // namespace Testing
