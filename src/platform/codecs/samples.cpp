/*
 * Builds a RIFF/WAVE file in memory: a 44-byte header, then the values, with every number least
 * significant byte first.
 */
#include "platform/codecs/samples.h"

namespace Engine {

std::string Samples::EncodeWav() const {
    std::string file;
    const auto put = [&](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(number >> (8 * i));
    };
    constexpr int kHeaderRest = 36, kFormatSize = 16, kPcm = 1, kValueBytes = 2;
    const auto dataSize = static_cast<std::uint32_t>(values.size() * kValueBytes);

    file += "RIFF";
    // This size leaves out the first 8 bytes of the file: 100 values make 200 data bytes, and 236
    // here.
    put(kHeaderRest + dataSize, 4);
    file += "WAVEfmt ";
    put(kFormatSize, 4);
    put(kPcm, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * kValueBytes, 4);
    put(channels * kValueBytes, 2);
    put(8 * kValueBytes, 2);
    file += "data";
    put(dataSize, 4);
    for (const std::int16_t value : values) put(value, kValueBytes);
    return file;
}

}  // namespace Engine
