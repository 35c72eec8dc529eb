#pragma once

#include "platform/math/shapes.h"

namespace Engine {

/// Eight bits a channel. Alpha8 reads as white with that alpha.
enum class PixelFormat { Rgba32 = 0, Rgb24 = 1, Alpha8 = 2 };
/// What a texture shows beyond its edges: itself again, its edge, or itself mirrored.
enum class WrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
/// How a texture is sampled between its pixels: the nearest, blended, or blended between mipmaps too.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

/// The longest side of an image or a texture, in pixels.
constexpr int kMaxTextureSize = 8192;

constexpr int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba32 ? 4 : format == PixelFormat::Rgb24 ? 3 : 1;
}

/// Throws unless both sides are 1 to kMaxTextureSize.
void CheckTextureSize(int width, int height);

/// A rectangle of whole pixels, origin bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Drops the fractions.
constexpr PixelRect ToPixelRect(const Rect& rect) {
    using Math::TruncateToInt;
    return {TruncateToInt(rect.x), TruncateToInt(rect.y), TruncateToInt(rect.width), TruncateToInt(rect.height)};
}

}  // namespace Engine
