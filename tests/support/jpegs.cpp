/*
 * Builds small sequential or progressive JPEG files out of marker segments around entropy-coded
 * data that the caller supplies, and can patch the dimensions of a finished file. Nothing checks
 * that the coded data fits the dimensions, so a caller can describe more blocks than it codes.
 */
#include "support/jpegs.h"

#include <stdexcept>

namespace Testing {

namespace {

std::string Word(int value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts its own two bytes but not the marker: a body of 65 bytes gets 67.
std::string Segment(char marker, std::string_view body) {
    return std::string("\xFF") + marker + Word(static_cast<int>(body.size()) + 2) + std::string(body);
}

}  // namespace

std::string FlatJpeg(bool progressive, int width, int height, std::string_view scan, int restartInterval,
                     std::string_view acScan) {
    using namespace std::string_literals;
    // One table of each kind, whose only code "0" stands for a DC difference of 0 and for the end of the block.
    const std::string oneCode = "\x01"s + std::string(15, '\0') + '\0';
    std::string file =
        "\xFF\xD8"s + Segment('\xDB', '\0' + std::string(64, '\x01')) +
        Segment(progressive ? '\xC2' : '\xC0', "\x08"s + Word(height) + Word(width) + "\x01\x01\x11\x00"s) +
        Segment('\xC4', '\x00' + oneCode + '\x10' + oneCode);
    if (restartInterval > 0) file += Segment('\xDD', Word(restartInterval));
    // The progressive scan ends at coefficient 0 (DC only), the sequential one at 63.
    file += Segment('\xDA', "\x01\x01\x00\x00"s + (progressive ? '\0' : '\x3F') + '\0') + std::string(scan);
    if (!acScan.empty()) file += Segment('\xDA', "\x01\x01\x00\x01\x3F\x00"s) + std::string(acScan);
    return file + "\xFF\xD9";
}

std::string WithClaimedSize(std::string jpeg, int width, int height) {
    for (const char* frame : {"\xFF\xC0", "\xFF\xC2"}) {
        if (const auto at = jpeg.find(frame); at != std::string::npos) {
            // Skips the marker (2 bytes), the length (2) and the precision (1); height comes
            // before width.
            jpeg.replace(at + 5, 4, Word(height) + Word(width));
            return jpeg;
        }
    }
    throw std::invalid_argument("the file has no frame header");
}

}  // namespace Testing
