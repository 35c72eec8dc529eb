/*
 * Writes a small TrueType font byte by byte. Tables builds the contents of the tables, and
 * SquareFont lays them out one after another behind a directory that gives the checksum, offset
 * and length of each.
 */
#include "support/font.h"

#include <cstdint>
#include <initializer_list>
#include <map>

namespace Testing {

namespace {

/// Big-endian 16-bit fields, as every table of the format has them.
std::string Fields(std::initializer_list<int> values) {
    std::string bytes;
    // The shift and masks give negative values in two's complement: -200 becomes FF 38.
    for (const int value : values) bytes += {static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
    return bytes;
}

std::string Long(std::uint32_t value) {
    return Fields({static_cast<int>(value >> 16), static_cast<int>(value & 0xFFFF)});
}

std::uint32_t Checksum(std::string padded) {
    // Padded with zeros because the sum runs over whole 32-bit words; it wraps on overflow.
    padded.resize((padded.size() + 3) / 4 * 4, '\0');
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < padded.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<std::uint8_t>(padded[at + i]);
        sum += word;
    }
    return sum;
}

std::map<std::string, std::string> Tables() {
    const std::string square = Fields({1, 100, 0, 900, 800, 3, 0}) + std::string(4, '\x01') + Fields({100, 0, 800, 0}) +
                               Fields({0, 800, 0, -800}) + Fields({0});
    // The offsets in "loca" count units of two bytes: the square has 14 + 4 + 8 + 8 + 2 = 36, so
    // its end is 18, and the equal offsets before it leave the first glyph empty. In "cmap" the
    // delta 1 - 'A' takes 'A' to glyph 1.
    return {
        {"head", Long(0x10000) + Long(0x10000) + Long(0) + Long(0x5F0F3CF5) + Fields({0x000B, 1000}) +
                     std::string(16, '\0') + Fields({0, 0, 900, 800, 0, 8, 2, 0, 0})},
        {"hhea", Long(0x10000) + Fields({800, -200, 0, 1000, 0, 0, 900, 1, 0, 0, 0, 0, 0, 0, 0, 2})},
        {"maxp", Long(0x10000) + Fields({2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"hmtx", Fields({500, 0, 1000, 100})},
        {"loca", Fields({0, 0, static_cast<int>(square.size() / 2)})},
        {"glyf", square},
        {"cmap", Fields({0, 1, 3, 1}) + Long(12) +
                     Fields({4, 32, 0, 4, 4, 1, 0, 'A', 0xFFFF, 0, 'A', 0xFFFF, 1 - 'A', 1, 0, 0})},
    };
}

}  // namespace

std::string SquareFont() {
    const auto tables = Tables();
    const int count = static_cast<int>(tables.size());
    // The search fields 64 and 2 hold for four to seven tables, and must change with a count
    // outside that range.
    std::string directory = Long(0x10000) + Fields({count, 64, 2, count * 16 - 64});
    std::string data;
    std::size_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, table] : tables) {  // The map keeps the tags in the sorted order that readers expect.
        // Offsets count from the start of the font: with seven tables the first is at 12 + 16 * 7
        // = 124. The length is the one before padding.
        directory += tag + Long(Checksum(table)) + Long(static_cast<std::uint32_t>(offset + data.size())) +
                     Long(static_cast<std::uint32_t>(table.size()));
        data += table;
        data.resize((data.size() + 3) / 4 * 4, '\0');
    }
    return directory + data;
}

}  // namespace Testing
