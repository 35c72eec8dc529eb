/*
 * Packs images into one bitmap and reports where each one landed. PackAtlas makes one tile for
 * each distinct image, sorts the tiles, and tries ever larger atlases; when the largest fails, it
 * halves the tiles and starts again from the smallest. Only the tiles' measures shrink during the
 * search. The pixels are scaled in Paint, once the layout is settled.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <optional>

#include "platform/diagnostics/error.h"

namespace Engine {

namespace {

struct Tile {
    const Bitmap* image;
    PixelRect place;
};

struct Size {
    int width, height;
};

/// Each tile takes the corner of the smallest gap that holds it, which leaves one gap beside it and one above.
bool Arrange(std::span<Tile> tallestFirst, Size atlas) {
    // Each attempt starts from a single gap, so positions left by a failed one do not matter.
    std::vector<PixelRect> gaps{{0, 0, atlas.width, atlas.height}};
    for (auto& [image, place] : tallestFirst) {
        PixelRect* best = nullptr;
        for (PixelRect& gap : gaps) {
            const bool holds = gap.width >= place.width && gap.height >= place.height;
            if (holds && (!best || gap.width * gap.height < best->width * best->height)) best = &gap;
        }
        if (!best) return false;

        // Copied because the entry is overwritten next, while its old measures are still needed
        // for the gap above.
        const PixelRect gap = *best;
        place.x = gap.x;
        place.y = gap.y;
        *best = {gap.x + place.width, gap.y, gap.width - place.width, place.height};
        // A 3 by 2 tile in an 8 by 8 gap at the origin leaves 5 by 2 at (3, 0) and 8 by 6 at (0,
        // 2).
        gaps.push_back({gap.x, gap.y + place.height, gap.width, gap.height - place.height});
    }
    return true;
}

std::optional<Size> ArrangeInSmallestAtlas(std::span<Tile> tiles, const AtlasSettings& settings) {
    const int start = std::min(settings.startSize, settings.maxSize);
    Size atlas{start, start};
    while (!Arrange(tiles, atlas)) {
        // The width grows first when the sides are equal: 64 by 64, then 128 by 64, then 128 by
        // 128.
        int& shorterSide = atlas.width <= atlas.height ? atlas.width : atlas.height;
        // Neither side passes the limit, so when the shorter one has reached it, both have.
        if (shorterSide == settings.maxSize) return std::nullopt;
        shorterSide = std::min(shorterSide * 2, settings.maxSize);
    }
    return atlas;
}

void Halve(std::span<Tile> tiles) {
    const auto isOnePixel = [](const Tile& tile) { return tile.place.width == 1 && tile.place.height == 1; };
    // Another halving would change nothing, and the caller's loop would never end.
    if (std::ranges::all_of(tiles, isOnePixel)) throw Error("the atlas is too small for {} images", tiles.size());
    for (auto& [image, place] : tiles) {
        // Rounds down but never to zero: 5 becomes 2, then 1, and stays 1.
        place.width = std::max(place.width / 2, 1);
        place.height = std::max(place.height / 2, 1);
    }
}

void Paint(Bitmap& atlas, const Bitmap& image, const PixelRect& place) {
    // Halves a copy again and again until it is no larger than its tile in either direction.
    if (image.Width() > place.width || image.Height() > place.height) return Paint(atlas, image.Halved(), place);

    const std::size_t pixelSize = BytesPerPixel(atlas.Format());
    const std::size_t rowSize = place.width * pixelSize;
    for (int y = 0; y < place.height; ++y) {
        // Equal formats allow whole rows to be copied as bytes; otherwise each pixel is converted
        // through Get and Set.
        if (image.Format() == atlas.Format()) {
            const std::size_t start = ((place.y + y) * atlas.Width() + place.x) * pixelSize;
            std::copy_n(&image.Bytes()[y * rowSize], rowSize, &atlas.Bytes()[start]);
        } else {
            for (int x = 0; x < place.width; ++x) atlas.Set(place.x + x, place.y + y, image.Get(x, y));
        }
    }
}

// A 64 by 32 tile at (64, 0) in a 128 by 64 atlas gives (0.5, 0, 0.5, 0.5).
Rect InTextureCoordinates(const PixelRect& place, Size atlas) {
    const auto width = static_cast<float>(atlas.width), height = static_cast<float>(atlas.height);
    return {place.x / width, place.y / height, place.width / width, place.height / height};
}

}  // namespace

Atlas PackAtlas(std::span<const Bitmap* const> images, const AtlasSettings& settings) {
    CheckTextureSize(settings.startSize, settings.startSize);
    CheckTextureSize(settings.maxSize, settings.maxSize);

    std::vector<Tile> tiles;
    const auto tileOf = [&](const Bitmap* image) { return std::ranges::find(tiles, image, &Tile::image); };
    for (const Bitmap* image : images) {
        if (tileOf(image) == tiles.end()) tiles.push_back({image, {0, 0, image->Width(), image->Height()}});
    }
    // Tallest first, then widest. The gap beside a tile is only as high as that tile, so what
    // follows must not be taller to fit there.
    std::ranges::stable_sort(tiles, std::greater{},
                             [](const Tile& tile) { return std::pair(tile.place.height, tile.place.width); });

    std::optional<Size> size;
    while (!(size = ArrangeInSmallestAtlas(tiles, settings))) Halve(tiles);

    Atlas atlas{Bitmap(size->width, size->height, settings.format), {}};
    for (const Tile& tile : tiles) Paint(atlas.pixels, *tile.image, tile.place);
    // Goes through the images as given, not the sorted tiles, so a repeated image gets the same
    // rectangle again.
    for (const Bitmap* image : images) atlas.rects.push_back(InTextureCoordinates(tileOf(image)->place, *size));
    return atlas;
}

}  // namespace Engine
