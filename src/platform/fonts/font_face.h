#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Bit flags: `Bold | Italic` is `BoldAndItalic`.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

/// The coverage of one glyph, a byte for each pixel, with the bottom row first.
struct GlyphBitmap {
    int left = 0;    ///< From the pen to the left edge.
    int bottom = 0;  ///< From the baseline up to the bottom edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The outlines of a TrueType or OpenType font. Metrics are in ems, so they hold for every size.
class FontFace {
public:
    /// Both raise an error when the data is not a scalable font.
    static std::unique_ptr<FontFace> FromBytes(std::string bytes);
    static std::unique_ptr<FontFace> FromFile(const std::string& path);
    ~FontFace();

    float Ascent() const { return ascent_; }
    /// How far a line reaches below its baseline; not negative.
    float Descent() const { return descent_; }
    /// Cached. A character that the font lacks measures, and draws, as the font's "missing" glyph.
    float Advance(char32_t character, FontStyle style);
    /// Empty for a blank or broken glyph.
    GlyphBitmap Rasterize(char32_t character, int pixelSize, FontStyle style);

private:
    struct Native;

    explicit FontFace(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
    float ascent_;
    float descent_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace Engine
