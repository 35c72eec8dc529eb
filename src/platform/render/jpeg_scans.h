#pragma once

#include <string_view>

namespace Engine {

/// Whether the scans of a JPEG hold data for every block of its frame. The decoder makes up the blocks whose data is
/// missing, so without this a file of a few hundred bytes could claim, and cost, a picture of 8192 x 8192.
///
/// Each scan is walked code by code and must end no earlier than its last block; only a progressive scan that refines
/// AC coefficients is taken as it stands. A file that is damaged in other ways passes, for the decoder to refuse.
bool JpegHoldsAllBlocks(std::string_view file);

}  // namespace Engine
