#include "platform/fonts/font_face.h"

#include <gmock/gmock.h>
#include <zlib.h>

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

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xFF), static_cast<char>(value >> 8 & 0xFF),
            static_cast<char>(value & 0xFF)};
}

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The font in the web's packed form, its tables as they stand, and beside them a table of `zeros` deflated.
std::string AsWoff(std::string_view font, std::uint32_t zeros) {
    const std::size_t count = ReadBigEndian(font, 4) >> 16;
    std::vector<std::pair<std::string, std::string>> tables;  // Packed, and as they unpack.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        const std::string table(font.substr(ReadBigEndian(font, record + 8), ReadBigEndian(font, record + 12)));
        tables.emplace_back(font.substr(record, 4), table);
    }
    std::string packed(compressBound(zeros), '\0');
    uLongf packedSize = packed.size();
    const std::string unpacked(zeros, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(unpacked.data()),
              zeros, 9);
    packed.resize(packedSize);

    std::string directory, data;
    std::uint32_t sfntSize = 12 + 16 * (count + 1);
    const std::size_t dataStart = 44 + 20 * (count + 1);
    const auto add = [&](const std::string& tag, const std::string& bytes, std::uint32_t unpackedSize) {
        directory +=
            tag + BigEndian(dataStart + data.size()) + BigEndian(bytes.size()) + BigEndian(unpackedSize) + BigEndian(0);
        data += bytes + std::string((4 - bytes.size() % 4) % 4, '\0');
        sfntSize += (unpackedSize + 3) / 4 * 4;
    };
    for (const auto& [tag, table] : tables) add(tag, table, table.size());
    add("zzzz", packed, zeros);
    return "wOFF" + BigEndian(0x10000) + BigEndian(dataStart + data.size()) + BigEndian((count + 1) << 16) +
           BigEndian(sfntSize) + BigEndian(0x10000) + std::string(20, '\0') + directory + data;
}

// The library reads further formats than the outlines that a font asset is, and unpacks a packed one whole, however
// large it claims to be: a font of 16 KiB held 16 MiB for as long as it lived, and one of 4 MiB would hold 4 GiB.
TEST(FontFace, BytesOfAnotherFormatThanTrueTypeOrOpenTypeAreRefused) {
    const std::string font = Testing::SquareFont();
    for (const std::string& other : {AsWoff(font, 16 << 20), std::string("STARTFONT 2.1\n")}) {
        EXPECT_THAT([&] { FontFace::FromBytes(other); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("not a TrueType or OpenType font")))
            << other.substr(0, 4);
    }
    EXPECT_NO_THROW(FontFace::FromBytes(font));
    EXPECT_NO_THROW(FontFace::FromBytes("true" + font.substr(4)));  // The older signature of TrueType.
}

}  // namespace
}  // namespace Engine
