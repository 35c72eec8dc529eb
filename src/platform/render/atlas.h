#pragma once

#include <span>
#include <vector>

#include "platform/render/bitmap.h"

namespace Engine {

struct AtlasSettings {
    PixelFormat format = PixelFormat::Rgba32;
    int startSize = 1;   ///< The side of the smallest atlas that is tried.
    int maxSize = 2048;  ///< Outranks `startSize`.
};

struct Atlas {
    Bitmap pixels;
    std::vector<Rect> rects;  ///< In texture coordinates: one for each image, in the order given.
};

/// Packs images edge to edge. The atlas doubles a side at a time up to its limit; if that is not enough, all images are
/// halved until they fit. An image that is given twice is packed once. Raises for a size that no texture can have.
Atlas PackAtlas(std::span<const Bitmap* const> images, const AtlasSettings& settings);

}  // namespace Engine
