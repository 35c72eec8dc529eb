#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Decoded sound: 16-bit values, interleaved when there are two channels.
struct Samples {
    int rate = 48000;
    int channels = 1;
    std::vector<std::int16_t> values;

    double Seconds() const { return static_cast<double>(values.size() / channels) / rate; }
    std::string EncodeWav() const;
};

}  // namespace Engine
