#include "platform/fonts/font_face.h"

#include <gtest/gtest.h>

#include "platform/diagnostics/error.h"
#include "support/font.h"
#include "support/mutations.h"

namespace Engine {
namespace {

// A face that opens measures and draws within bounds: nothing larger than a few ems, and every pixel in its bitmap.
void ExpectBounded(const std::string& bytes) {
    std::unique_ptr<FontFace> face;
    try {
        face = FontFace::FromBytes(bytes);
    } catch (const Error&) {
        return;
    }
    EXPECT_GE(face->Descent(), 0);
    EXPECT_LE(face->Ascent(), 4);
    for (const char32_t character : {U'A', U'\0', U'\U0010FFFF'}) {
        for (const FontStyle style : {FontStyle::Normal, FontStyle::BoldAndItalic}) {
            EXPECT_LE(face->Advance(character, style), 5);
            const GlyphBitmap bitmap = face->Rasterize(character, 32, style);
            EXPECT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width) * bitmap.height);
            EXPECT_LE(std::max(bitmap.width, bitmap.height), 5 * 32);
        }
    }
}

TEST(FontFace, ACutOrDamagedFontIsRefusedOrStaysWithinBounds) {
    const std::string font = Testing::SquareFont();
    // The square is 0.8 em high.
    ASSERT_NEAR(FontFace::FromBytes(font)->Rasterize(U'A', 32, FontStyle::Normal).height, 26, 1);
    for (std::size_t size = 0; size < font.size(); ++size) ExpectBounded(font.substr(0, size));
    Testing::Mutate(Testing::Mutator(font), 2000, ExpectBounded);
}

}  // namespace
}  // namespace Engine
