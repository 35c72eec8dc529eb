/*
 * Packs small flat-coloured images into an atlas and checks its size, its rectangles and its
 * pixels. Pack paints each image in its own red value, so that a pixel of the atlas tells which
 * image it came from. The tests then compare that with the rectangles returned for the images.
 */
#include "platform/render/atlas.h"

#include <gtest/gtest.h>

#include "platform/diagnostics/error.h"

namespace {

using namespace Engine;

using Sizes = std::vector<std::pair<int, int>>;

/// Image i has the red value i + 1; every other one has no alpha channel.
Atlas Pack(const Sizes& sizes, const AtlasSettings& settings) {
    std::vector<Bitmap> images;
    for (const auto& [width, height] : sizes) {
        images.emplace_back(width, height, images.size() % 2 ? PixelFormat::Rgb24 : PixelFormat::Rgba32);
        images.back().Fill({static_cast<std::uint8_t>(images.size()), 0, 0, 255});
    }
    // Pointers are collected once all images exist, since a growing vector moves its elements and
    // would leave earlier pointers dangling.
    std::vector<const Bitmap*> pointers;
    for (const Bitmap& image : images) pointers.push_back(&image);
    return PackAtlas(pointers, settings);
}

TEST(AtlasTest, GrowsToItsLimitAndThenScalesDown) {
    const struct {
        Sizes images;
        int startSize, maxSize, width, height, shrink;
    } cases[] = {
        {{{4, 4}, {4, 4}}, 16, 64, 16, 16, 1},
        {{{4, 4}}, 64, 16, 16, 16, 1},
        {{{4, 4}, {4, 4}, {8, 8}, {4, 4}, {4, 4}}, 1, 64, 16, 8, 1},
        {{{3, 7}, {9, 2}, {5, 5}}, 5, 12, 10, 10, 1},
        {Sizes(5, {8, 8}), 8, 16, 16, 8, 2},
        {{{64, 1}, {1, 1}}, 1, 16, 16, 8, 4},
    };
    for (const auto& [images, startSize, maxSize, width, height, shrink] : cases) {
        SCOPED_TRACE(testing::PrintToString(images));
        const Atlas atlas = Pack(images, {.startSize = startSize, .maxSize = maxSize});
        ASSERT_EQ(std::pair(atlas.pixels.Width(), atlas.pixels.Height()), std::pair(width, height));
        for (std::size_t i = 0; i < images.size(); ++i) {
            int covered = 0;
            for (int pixel = 0; pixel < width * height; ++pixel) {
                const int x = pixel % width, y = pixel / width;
                // Rectangles are fractions of the atlas, so pixel centres are tested: in an atlas
                // 16 wide, a 4-wide image at the left edge ends at 0.25, with 3.5 / 16 inside and
                // 4.5 / 16 outside.
                const bool inside = atlas.rects[i].Contains({(x + 0.5f) / width, (y + 0.5f) / height});
                EXPECT_EQ(atlas.pixels.Get(x, y).r == i + 1, inside);
                covered += inside;
            }
            // A side never shrinks to nothing: 64 x 1 with a shrink of 4 covers 16 x 1 pixels.
            EXPECT_EQ(covered, std::max(images[i].first / shrink, 1) * std::max(images[i].second / shrink, 1));
        }
    }
}

TEST(AtlasTest, PacksARepeatedImageOnceAndRefusesWhatCannotFit) {
    const Bitmap image(4, 4, PixelFormat::Rgba32);
    const Bitmap* twice[] = {&image, &image};
    EXPECT_EQ(PackAtlas(twice, {}).rects, std::vector(2, Rect{0, 0, 1, 1}));
    // Even at one pixel each, five images exceed the four pixels of a 2 x 2 atlas.
    EXPECT_THROW(Pack(Sizes(5, {2, 2}), {.maxSize = 2}), Error);
}

}  // namespace
