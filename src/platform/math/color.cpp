/*
 * Converts between colors in float channels and their other forms: HTML text, hue with saturation
 * and value, and bytes. ParseHtml sends text with a leading # to ParseHex and looks anything else
 * up by name; both ways end in Unpack.
 */
#include "platform/math/color.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Searched from start to end, so the order is free; names must be lower case, because only the
// given text is lowered.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

// The first channel is in the highest bits. For f80 with 4 bits each, the channels are 15/15, 8/15
// and 0, and alpha is 1.
Color Unpack(uint32_t packed, int channels, int bits) {
    const uint32_t full = (1u << bits) - 1;
    const auto channel = [&](int i) { return float((packed >> (channels - 1 - i) * bits) & full) / float(full); };
    return {channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1};
}

std::optional<Color> ParseHex(std::string_view digits) {
    const int count = static_cast<int>(digits.size());
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    uint32_t packed = 0;
    const char* end = digits.data() + count;
    // Parsing must reach the end, so 12g is refused. Eight digits just fill 32 bits.
    if (std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    return count <= 4 ? Unpack(packed, count, 4) : Unpack(packed, count / 2, 8);
}

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    // Unsigned, because tolower is undefined for negative characters.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const auto& [name, rgb] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return Unpack(rgb, 3, 8);
    }
    return std::nullopt;
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // For hue 0 the sectors are 5, 3 and 1, which clamp to 0, 1 and 1: red stays full and
        // saturation lowers the others.
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Color32 ToColor32(Color color) {
    // Rounded first, as truncation alone would turn 254.9 into 254.
    const auto byte = [](float channel) { return Math::TruncateToInt<uint8_t>(Math::Round(channel * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Engine
