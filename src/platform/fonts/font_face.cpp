/*
 * Opens a font with FreeType, measures its characters in ems and renders them to coverage bitmaps.
 * Both factories fill a Native, which owns the library and the face, and the constructor turns
 * away a face without outlines before anything is measured. Advance works in the font's own design
 * units, so the size set on the face does not matter to it, whereas Rasterize sets that size and
 * then reshapes the loaded outline. The next load overwrites the face's glyph slot, so a finished
 * bitmap is copied out.
 */
#include "platform/fonts/font_face.h"

#include <algorithm>
#include <string_view>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/diagnostics/error.h"

namespace Engine {

namespace {

constexpr float kBoldWeight = 1.0f / 28;  // In ems.
// Fixed point with 16 fraction bits: 0x3800 is 0.21875, so a point 32 pixels above the baseline
// moves 7 pixels to the right, while the baseline itself stays put.
constexpr FT_Matrix kItalicShear{0x10000, 0x3800, 0, 0x10000};
// A damaged font can claim any metrics; nothing real is larger than this many ems.
constexpr int kLargestGlyph = 4;

bool Has(FontStyle style, FontStyle flag) {
    return (static_cast<int>(style) & static_cast<int>(flag)) != 0;
}

float ToEms(FT_Face face, FT_Long units) {
    return std::clamp<float>(static_cast<float>(units) / face->units_per_EM, 0, kLargestGlyph);
}

// The control box also takes in control points off the curve, so it never understates the glyph.
// Outline units are 64 to a pixel: at 20 pixels the limit is 4 * 20 * 64 = 5120, or 80 pixels from
// the origin each way.
bool IsOversized(const FT_Outline& outline, int pixelSize) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const FT_Pos limit = kLargestGlyph * pixelSize * 64;
    return box.xMin < -limit || box.yMin < -limit || box.xMax > limit || box.yMax > limit;
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    // FreeType counts bitmap_top from the baseline up to the top edge, so a top of 15 with 20 rows
    // puts the bottom at -5.
    GlyphBitmap bitmap{slot.bitmap_left, slot.bitmap_top - height, width, height};
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* source = slot.bitmap.buffer + row * slot.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), source, source + width);
    }
    return bitmap;
}

/// The library reads further formats, which we neither need nor want exposed to bytes from outside: it unpacks one of
/// them whole as it opens it, however large the file claims to be, a thousand bytes for each that it holds.
bool IsTrueTypeOrOpenType(std::string_view bytes) {
    constexpr std::string_view kSignatures[] = {{"\0\1\0\0", 4}, "OTTO", "true", "ttcf"};
    return std::ranges::any_of(kSignatures, [&](std::string_view signature) { return bytes.starts_with(signature); });
}

}  // namespace

struct FontFace::Native {
    Native() {
        if (FT_Init_FreeType(&library) != 0) throw Error("FreeType could not start");
    }
    // Runs before the members are destroyed, so the bytes outlive the face that reads them.
    ~Native() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;  // Freed with the library.
    std::string bytes;       // FreeType reads them for as long as the face lives.
    int pixelSize = 0;
};

std::unique_ptr<FontFace> FontFace::FromBytes(std::string bytes) {
    if (!IsTrueTypeOrOpenType(bytes)) throw Error("not a TrueType or OpenType font");
    auto native = std::make_unique<Native>();
    // The bytes must be in their final home before FreeType gets their address, as moving a short
    // string can relocate its characters.
    native->bytes = std::move(bytes);
    if (FT_New_Memory_Face(native->library, reinterpret_cast<const FT_Byte*>(native->bytes.data()),
                           static_cast<FT_Long>(native->bytes.size()), 0, &native->face) != 0) {
        throw Error("not a TrueType or OpenType font");
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(native)));
}

std::unique_ptr<FontFace> FontFace::FromFile(const std::string& path) {
    auto native = std::make_unique<Native>();
    if (FT_New_Face(native->library, path.c_str(), 0, &native->face) != 0) {
        throw Error("cannot open the font file '{}'", path);
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(native)));
}

FontFace::FontFace(std::unique_ptr<Native> native) : native_(std::move(native)) {
    FT_Face face = native_->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("the font has no outlines");
    ascent_ = ToEms(face, face->ascender);
    descent_ = ToEms(face, -face->descender);
}

FontFace::~FontFace() = default;

float FontFace::Advance(char32_t character, FontStyle style) {
    // The cache holds the width without bold, so all styles share one entry.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Face face = native_->face;
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = ToEms(face, units);
    }
    return entry->second + (Has(style, FontStyle::Bold) ? kBoldWeight : 0);
}

GlyphBitmap FontFace::Rasterize(char32_t character, int pixelSize, FontStyle style) {
    FT_Face face = native_->face;
    if (native_->pixelSize != pixelSize && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return {};
    native_->pixelSize = pixelSize;

    // Light hinting snaps only vertically, so glyphs keep the widths that they were measured with.
    if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_Outline& outline = face->glyph->outline;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || IsOversized(outline, pixelSize)) return {};
    if (Has(style, FontStyle::Bold)) {
        const auto weight = static_cast<FT_Pos>(kBoldWeight * 64 * static_cast<float>(pixelSize));
        // At 28 pixels the weight is 64, or one pixel: glyphs grow by up to 96 units across and 32
        // upwards, and the bold advance grows by one pixel too.
        FT_Outline_EmboldenXY(&outline, weight * 3 / 2, weight / 2);
    }
    if (Has(style, FontStyle::Italic)) FT_Outline_Transform(&outline, &kItalicShear);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return CopyBitmap(*face->glyph);
}

}  // namespace Engine
