#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/pixel_format.h"

namespace Engine {

/// Pixels in memory: rows from the bottom up, without padding.
class Bitmap {
public:
    /// All bytes zero. Throws for a size that no texture can have.
    Bitmap(int width, int height, PixelFormat format);

    /// Decodes a PNG, JPEG or TGA file, to Rgba32 if it has alpha and to Rgb24 if not. Throws if it is none of them.
    static Bitmap Decode(std::string_view file);
    /// The most that decoding such a file holds at once, by its headers alone: the decoder's working memory, its
    /// pixels and ours. Throws as Decode does for a file that is none of them, or too large for a texture.
    static std::uint64_t DecodingBytes(std::string_view file);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    std::span<std::uint8_t> Bytes() { return bytes_; }
    std::span<const std::uint8_t> Bytes() const { return bytes_; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// The pixel must lie inside.
    Color32 Get(int x, int y) const;
    void Set(int x, int y, Color32 color);
    void Fill(Color32 color);

    /// An Rgb24 copy of an Rgba32 bitmap.
    Bitmap WithoutAlpha() const;
    /// The next mip level: half the size, at least 1 x 1, each pixel the mean of those it covers.
    Bitmap Halved() const;

private:
    std::size_t Offset(int x, int y) const;
    std::vector<std::uint8_t> RowsReversed() const;

    int width_;
    int height_;
    PixelFormat format_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Engine
