#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/fonts/font_face.h"
#include "platform/render/pixel_format.h"

namespace Engine {

struct Glyph {
    PixelRect box;    ///< Relative to the pen on the baseline. Empty for a blank glyph.
    PixelRect place;  ///< In the atlas. A solid glyph has a place of no size, in the middle of an opaque patch.
};

/// The glyphs of one face that have been drawn so far, packed into a square of coverage bytes that doubles as it
/// fills. The pixels around (0, 0) stay transparent.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelSize = 256;

    explicit GlyphAtlas(FontFace& face, int largestSide = 4096);

    /// The glyph, which is rasterized on first use; nothing when the atlas has no room left for it.
    std::optional<Glyph> Request(char32_t character, int pixelSize, FontStyle style);
    /// Forgets every glyph and keeps the size.
    void Clear();

    int Side() const { return side_; }
    int LargestSide() const { return largestSide_; }
    /// The bottom row first.
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    /// Rises whenever texture coordinates worked out earlier stop being valid.
    int Generation() const { return generation_; }
    /// Whether the pixels have changed since the last call.
    bool TakeChanged();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    std::optional<Glyph> Add(char32_t character, int pixelSize, FontStyle style);
    std::optional<PixelRect> Reserve(int width, int height);
    Shelf* ShelfWithRoom(int width, int height);
    void Grow();
    void Copy(std::span<const std::uint8_t> source, const PixelRect& target);

    FontFace& face_;
    int largestSide_;
    int side_ = 256;
    int generation_ = 0;
    bool changed_ = true;
    bool full_ = false;
    std::vector<std::uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

}  // namespace Engine
