#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A grey JPEG whose blocks are flat, coded with one-bit codes: a sequential block takes two bits ("00"), a block of a
/// progressive scan one ("0"). `scan` is the coded data, `restartInterval` the blocks between restart markers, and a
/// progressive picture has a scan of its AC coefficients when `acScan` is not empty.
std::string FlatJpeg(bool progressive, int width, int height, std::string_view scan, int restartInterval = 0,
                     std::string_view acScan = {});

/// The same file with the size in its frame header replaced.
std::string WithClaimedSize(std::string jpeg, int width, int height);

}  // namespace Testing
