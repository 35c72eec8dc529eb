#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SampleCharge;

/// Decoded sound: 16-bit values, interleaved when there are two channels.
struct Samples {
    int rate = 48000;
    int channels = 1;
    std::vector<std::int16_t> values;
    /// The share of a budget that these values take, if they are charged to one. Copies, and the sounds made of them,
    /// hold it with them.
    std::shared_ptr<const SampleCharge> charge;

    double Seconds() const { return static_cast<double>(values.size() / channels) / rate; }
    std::string EncodeWav() const;
};

}  // namespace Engine
