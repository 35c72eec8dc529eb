/*
 * Packs rasterized glyphs into one square of coverage bytes and remembers where each landed. A
 * request that the map cannot answer is rasterized, given a place on a shelf (a row of one fixed
 * height, filled from left to right) and copied in. When no shelf has room the square doubles, and
 * once it may not grow further, new glyphs are refused until Clear. Clear also lays down the
 * opaque patch, so the constructor runs it before any request.
 */
#include "platform/fonts/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// Each glyph's quad takes in a transparent rim, so that filtering neither cuts its edge nor reaches a neighbour.
constexpr int kRim = 1;
constexpr int kShelfStep = 4;
// The first shelf starts with the transparent corner, followed by the opaque patch.
constexpr PixelRect kOpaquePatch{4, 0, 4, 4};
constexpr PixelRect kSolidPlace{6, 2, 0, 0};

// The style takes bits 0 and 1, the size bits 2 to 10 and the code point the 21 bits above, which
// fills the 32 exactly. A size of 512 would spill into the character.
std::uint32_t KeyOf(char32_t character, int pixelSize, FontStyle style) {
    return character << 11 | static_cast<std::uint32_t>(pixelSize) << 2 | static_cast<std::uint32_t>(style);
}

}  // namespace

GlyphAtlas::GlyphAtlas(FontFace& face, int largestSide) : face_(face), largestSide_(largestSide) {
    Clear();
}

std::optional<Glyph> GlyphAtlas::Request(char32_t character, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const std::uint32_t key = KeyOf(character, pixelSize, style);
    // Comes before the test for a full atlas, so glyphs already placed stay available in one.
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    if (full_) return std::nullopt;

    const std::optional<Glyph> glyph = Add(character, pixelSize, style);
    full_ = !glyph;
    if (glyph) glyphs_.emplace(key, *glyph);
    return glyph;
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    pixels_.assign(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_), 0);
    // Columns 0 to 3 stay transparent and 4 to 7 are opaque, so this shelf starts with 8 used.
    // ShelfWithRoom relies on there being a last shelf.
    shelves_ = {{0, kOpaquePatch.height, kOpaquePatch.x + kOpaquePatch.width}};
    Copy(std::vector<std::uint8_t>(kOpaquePatch.width * kOpaquePatch.height, 255), kOpaquePatch);
    full_ = false;
    ++generation_;
}

bool GlyphAtlas::TakeChanged() {
    return std::exchange(changed_, false);
}

std::optional<Glyph> GlyphAtlas::Add(char32_t character, int pixelSize, FontStyle style) {
    const GlyphBitmap bitmap = face_.Rasterize(character, pixelSize, style);
    if (bitmap.coverage.empty()) return Glyph{};
    // Underlines are stretched underscores, so this glyph is one flat, opaque bar at any size.
    if (character == U'_')
        return Glyph{{bitmap.left, bitmap.bottom, bitmap.width, std::max(1, pixelSize / 14)}, kSolidPlace};

    const std::optional<PixelRect> place = Reserve(bitmap.width + 2 * kRim, bitmap.height + 2 * kRim);
    if (!place) return std::nullopt;
    Copy(bitmap.coverage, {place->x + kRim, place->y + kRim, bitmap.width, bitmap.height});
    return Glyph{{bitmap.left - kRim, bitmap.bottom - kRim, place->width, place->height}, *place};
}

std::optional<PixelRect> GlyphAtlas::Reserve(int width, int height) {
    for (;; Grow()) {
        // A 10 by 13 bitmap asks for 12 by 15 with its rim and goes on a shelf 16 high, which
        // glyphs of similar height can share.
        if (Shelf* shelf = ShelfWithRoom(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep)) {
            return PixelRect{std::exchange(shelf->used, shelf->used + width), shelf->y, width, height};
        }
        if (side_ >= largestSide_) return std::nullopt;
    }
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfWithRoom(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= side_) return &shelf;
    }
    const int top = shelves_.back().y + shelves_.back().height;
    if (width > side_ || top + height > side_) return nullptr;
    return &shelves_.emplace_back(Shelf{top, height, 0});
}

void GlyphAtlas::Grow() {
    // The side has to double before Copy, which uses it as the row length. Places in pixels stay
    // valid, but divided by the new side they give other texture coordinates, hence the new
    // generation.
    const int oldSide = std::exchange(side_, side_ * 2);
    const auto old = std::exchange(pixels_, std::vector<std::uint8_t>(static_cast<std::size_t>(side_ * side_)));
    Copy(old, {0, 0, oldSide, oldSide});
    ++generation_;
}

void GlyphAtlas::Copy(std::span<const std::uint8_t> source, const PixelRect& target) {
    for (int row = 0; row < target.height; ++row) {
        std::copy_n(source.begin() + row * target.width, target.width,
                    pixels_.begin() + (target.y + row) * side_ + target.x);
    }
    changed_ = true;
}

}  // namespace Engine
