#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// What a walk of a JPEG's markers and scans finds, before the file reaches the decoder.
enum class JpegScans {
    Whole,    ///< Every block of the frame has its data.
    Short,    ///< The scans end before some blocks, or the file before its end.
    Damaged,  ///< The file breaks the format, for instance where a scan names tables that no segment defines.
};

/// Walks the scans of a JPEG. The decoder makes up the blocks whose data is missing, so without this a file of a few
/// hundred bytes could claim, and cost, a picture of 8192 x 8192; and it decodes with whatever tables a scan names,
/// even those that the file never defined, reading memory that it never wrote.
///
/// Each scan is walked code by code and must end no earlier than its last block; only a progressive scan that refines
/// AC coefficients is taken as it stands. Every table that a scan needs must have been defined before it, and a
/// progressive scan codes only bits of its coefficients that no scan before it coded.
JpegScans CheckJpegScans(std::string_view file);

/// What the decoder holds for a JPEG's samples while it decodes them, by its frame header: a byte for each sample of
/// each component, padded to whole units of the frame, and two more for its coefficient where the file is progressive.
/// 0 where the segments before the frame are damaged or there is no frame.
std::uint64_t JpegSampleBytes(std::string_view file);

}  // namespace Engine
