/*
 * Packs a model's JSON text and its buffer into one GLB string, with lengths taken after padding.
 */
#include "support/gltf.h"

#include <cstdint>

namespace Testing {

std::string GlbOf(std::string text, std::string buffer) {
    text.resize((text.size() + 3) / 4 * 4, ' ');
    buffer.resize((buffer.size() + 3) / 4 * 4);
    const auto word = [](std::size_t value) {
        const auto little = static_cast<std::uint32_t>(value);
        std::string bytes;
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(little >> (8 * i) & 0xFF);
        return bytes;
    };
    // The 28 bytes are the file header's 12 and 8 for each of the two chunk headers.
    return "glTF" + word(2) + word(28 + text.size() + buffer.size()) + word(text.size()) + "JSON" + text +
           word(buffer.size()) + std::string("BIN\0", 4) + buffer;
}

}  // namespace Testing
