#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/codecs/samples.h"
#include "platform/math/color.h"

namespace Testing {

struct Film {
    int width = 64;
    int height = 32;
    int frameRate = 10;
    int frameCount = 0;
    /// Pixels count from the bottom left.
    std::function<Engine::Color(int frame, int x, int y)> paint;
    /// Of one channel each.
    std::vector<Engine::Samples> audioTracks;
};

/// A container and the encoders of its tracks, as the encoding libraries name them.
struct MediaFormat {
    const char* container = "mp4";
    const char* video = "mpeg4";  ///< Null for sound alone.
    const char* sound = "aac";
};

/// The bytes of a file of that format.
std::string EncodeFilm(const Film& film, const MediaFormat& format);
/// The bytes of an MP4 file, with MPEG-4 video and AAC sound.
std::string EncodeMp4(const Film& film);

/// The bytes of AAC sound without a container, one piece after the other, each at its own rate. Its length can only be
/// estimated.
std::string EncodeAdts(const std::vector<Engine::Samples>& pieces);

}  // namespace Testing
