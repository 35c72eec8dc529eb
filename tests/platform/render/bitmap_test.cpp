#include "platform/render/bitmap.h"

#include <fstream>

#include <gmock/gmock.h>
#include <malloc.h>

#include "platform/diagnostics/error.h"
#include "support/jpegs.h"

namespace Engine {
namespace {

/// Colours that no coder can squeeze much.
Bitmap Noise(int width, int height) {
    Bitmap image(width, height, PixelFormat::Rgb24);
    std::uint32_t seed = 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525 + 1013904223;
            image.Set(x, y,
                      Color32{static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                              static_cast<std::uint8_t>(seed >> 8), 255});
        }
    }
    return image;
}

/// A true-colour TGA of 24 bits, with an image id of `id` bytes; its pixels as they are or run-length coded, in
/// packets of `run` equal pixels each (a packet of one is a raw one).
std::string Tga(int width, int height, bool runLength, int run = 1, int id = 3) {
    std::string file(18, '\0');
    file[0] = static_cast<char>(id);
    file[2] = runLength ? 10 : 2;
    file[12] = static_cast<char>(width), file[13] = static_cast<char>(width >> 8);
    file[14] = static_cast<char>(height), file[15] = static_cast<char>(height >> 8);
    file[16] = 24;
    file.append(id, 'i');
    for (int pixel = 0; pixel < width * height; pixel += run) {
        const int count = std::min(run, width * height - pixel);
        if (runLength) file += static_cast<char>(count == 1 ? 0 : 0x80 | (count - 1));
        file.append(runLength && count > 1 ? 3 : 3 * count, static_cast<char>(pixel));
    }
    return file;
}

// Every format: the whole file decodes, and a file that ends before all its pixels is a clear failure. (A PNG that
// lacks only its closing chunk has them all.)
TEST(BitmapTest, APictureThatEndsTooSoonIsRefused) {
    const std::pair<const char*, std::string> files[] = {
        {"png", Noise(16, 16).EncodePng()},
        {"jpeg", Noise(16, 16).EncodeJpeg(90)},
        {"large png", Noise(64, 64).EncodePng()},
        {"large jpeg", Noise(64, 64).EncodeJpeg(90)},
        {"tga", Tga(16, 16, false)},
        {"run-length tga", Tga(16, 16, true, 5)},
        {"raw-packet tga", Tga(16, 16, true, 1)},
    };
    for (const auto& [format, file] : files) {
        SCOPED_TRACE(format);
        EXPECT_EQ(Bitmap::Decode(file).Height() % 16, 0);
        const std::size_t whole = file.starts_with("\x89PNG") ? file.size() - 12 : file.size();
        for (std::size_t length = 20; length < whole; length += 7) {
            EXPECT_THROW(Bitmap::Decode(std::string_view(file).substr(0, length)), Error) << length << " bytes";
        }
    }
}

TEST(BitmapTest, ATinyRunLengthTgaThatClaimsAHugeSizeIsRefused) {
    std::string file = Tga(4096, 4096, true, 128).substr(0, 25);
    EXPECT_THAT([&] { Bitmap::Decode(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr("ends before")));
}

// A PNG of 5 x 3 whose second chunk claims 1.1 GiB: the decoder would reserve that before reading a byte of it.
TEST(BitmapTest, APngChunkLongerThanTheFileIsRefusedBeforeItIsReserved) {
    const std::string file("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x05\0\0\0\x03\x08\x02\0\0\0\xd4JFIF\0\0\x18IDAT", 41);
    EXPECT_THAT([&] { Bitmap::Decode(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr("ends before")));
}

/// A PNG whose image data keeps only its first half, in a chunk of that length, and which still closes.
std::string PngWithHalfItsData(const std::string& png) {
    const std::size_t length = png.find("IDAT") - 4;
    const std::size_t size = (std::size_t(std::uint8_t(png[length + 2])) << 8 | std::uint8_t(png[length + 3])) / 2;
    std::string cut = png.substr(0, length + 8 + size) + "CRC_";
    cut[length + 2] = static_cast<char>(size >> 8), cut[length + 3] = static_cast<char>(size);
    return cut + png.substr(png.size() - 12);
}

/// The file with the size in its PNG header replaced.
std::string WithPngSize(std::string png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

// The decoder inflates all of a PNG's image data, however far beyond its rows: a few kilobytes of zeros that claim
// one pixel would cost it what they inflate to, and a few hundred kilobytes gigabytes. What the rows are depends on
// the depth, the colour type and the interlacing, which these files, written by another coder, vary.
TEST(BitmapTest, APngWhoseDataInflatesBeyondItsRowsIsRefused) {
    using namespace std::string_literals;
    const std::string interlaced =
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x05\0\0\0\x03\x08\x02\0\0\x01\xA3\x53\x62\x39\0\0\0\x2BIDAT\x78\xDA\x1D"
        "\x8A\x41\x11\x00\x30\x0C\xC2\xA2\xA9\x9A\xD0\x84\xA6\xC8\x5A\x3B\xB8\x3C\xC8\x01\xF8\x9B\x05\x8D\x17\x06\xBB"
        "\x62\xB4\xBB\x88\x13\x13\x9B\x7B\x3C\x27\x1A\x17\x71\x8D\xBD\x37\x7F\0\0\0\0IEND\xAE\x42\x60\x82"s;
    const std::string palette =  // 4 bits a pixel, and the first colour half transparent.
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x03\0\0\0\x02\x04\x03\0\0\0\x6F\x5A\x7B\x29\0\0\0\x09PLTE\xFF\0\0\0\xFF"
        "\0\0\0\xFF\x2D\x4A\xCD\x8A\0\0\0\x01tRNS\x80\xAD\x5E\x5B\x46\0\0\0\x0EIDAT\x78\xDA\x63\x60\x54\x60\x10\x62\0\0"
        "\0\xAF\0\x34\xB5\x27\xD7\xAB\0\0\0\0IEND\xAE\x42\x60\x82"s;
    const std::string greyAlpha16 =  // Interlaced, the top row transparent.
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x02\0\0\0\x02\x10\x04\0\0\x01\xFF\x28\x29\x7A\0\0\0\x11IDAT\x78\xDA\x63"
        "\x60\0\x81\xFF\xFF\xA1\x14\x08\0\0\x2D\xE5\x07\xF9\x02\x17\x59\xCE\0\0\0\0IEND\xAE\x42\x60\x82"s;
    EXPECT_EQ(Bitmap::Decode(interlaced).Get(4, 2), (Color32{200, 0, 200, 255}));
    EXPECT_EQ(Bitmap::Decode(interlaced).Get(4, 0), (Color32{200, 200, 200, 255}));
    EXPECT_EQ(Bitmap::Decode(palette).Get(0, 1), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(Bitmap::Decode(palette).Get(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Bitmap::Decode(greyAlpha16).Get(1, 1).a, 0);
    EXPECT_EQ(Bitmap::Decode(greyAlpha16).Get(1, 0), (Color32{255, 255, 255, 255}));

    Bitmap flat(2048, 2048, PixelFormat::Alpha8);
    const std::string zeros = flat.EncodePng();
    const std::pair<const char*, std::string> cases[] = {
        {"4 MiB of rows that claim one pixel", WithPngSize(zeros, 1, 1)},
        {"a row too many", WithPngSize(zeros, 2048, 2047)},
        {"interlaced, claiming a row fewer", WithPngSize(interlaced, 5, 2)},
        {"its data not deflated", WithPngSize(interlaced, 5, 3).replace(interlaced.find("IDAT") + 4, 2, "\xFF\xFF")},
    };
    EXPECT_THROW(Bitmap::Decode(interlaced.substr(0, 28)), Error) << "a header that ends before its interlacing";
    // Data far too short for its rows is refused before room is made for them: 8192 a side would take 256 MiB.
    EXPECT_THAT([&] { Bitmap::Decode(WithPngSize(interlaced, 8192, 8192)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ends before all of its 8192 x 8192 pixels")));
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT([&] { Bitmap::Decode(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr("damaged")));
    }
}

/// A flat JPEG with two stray bytes between its quantization table and its frame.
std::string WithStrayBytesBeforeTheFrame() {
    std::string file = Testing::FlatJpeg(false, 16, 16, std::string(1, '\0'));
    return file.insert(file.find("\xFF\xC0"), "((");
}

// JPEGs that end, but whose scans hold fewer blocks than their frames: the decoder would make the others up. Among
// them a file of a few hundred bytes that claims 8192 x 8192.
TEST(BitmapTest, AJpegWhoseScansLackBlocksIsRefused) {
    using Testing::FlatJpeg;
    const std::string noise = Noise(64, 64).EncodeJpeg(90), zeroByte(1, '\0');
    const struct {
        const char* name;
        std::string file;
        bool whole;
    } cases[] = {
        {"sequential", FlatJpeg(false, 16, 16, zeroByte), true},
        {"sequential claiming 8192 x 8192", FlatJpeg(false, 8192, 8192, zeroByte), false},
        {"sequential with a block too few", FlatJpeg(false, 24, 16, zeroByte), false},
        {"restart intervals", FlatJpeg(false, 16, 16, "\x3F\xFF\xD0\x3F\xFF\xD1\x3F\xFF\xD2\x3F", 1), true},
        {"an interval missing", FlatJpeg(false, 16, 16, "\x3F\xFF\xD0\x3F\xFF\xD1\x3F", 1), false},
        {"progressive", FlatJpeg(true, 16, 16, "\x0F"), true},
        {"progressive with its AC coefficients", FlatJpeg(true, 16, 16, "\x0F", 0, "\x0F"), true},
        {"stray bytes before the frame, which the decoder steps over", WithStrayBytesBeforeTheFrame(), true},
        {"encoded", noise, true},
        {"encoded, claiming 8192 x 8192", Testing::WithClaimedSize(noise, 8192, 8192), false},
        {"encoded, its scan cut in half", noise.substr(0, noise.size() / 2) + "\xFF\xD9", false},
        {"png with half its data", PngWithHalfItsData(Noise(64, 64).EncodePng()), false},
    };
    for (const auto& [name, file, whole] : cases) {
        SCOPED_TRACE(name);
        if (whole) {
            EXPECT_EQ(Bitmap::Decode(file).Width() % 16, 0);
        } else {
            EXPECT_THROW(Bitmap::Decode(file), Error);
        }
    }
    EXPECT_THAT([&] { Bitmap::Decode(cases[1].file); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("ends before all of its 8192 x 8192 pixels")));
}

/// The file with the byte `offset` bytes into its first scan header, counted from the marker, replaced.
std::string WithScanHeaderByte(std::string jpeg, std::size_t offset, char byte) {
    jpeg[jpeg.find("\xFF\xDA") + offset] = byte;
    return jpeg;
}

// JPEGs whose scans need what the file never defines: the decoder would decode with tables it never wrote, and the
// first of these, with a DC table slot that no segment fills, made it read an unmapped address.
TEST(BitmapTest, AJpegWhoseScansNeedUndefinedTablesIsRefusedAsDamaged) {
    using namespace std::string_literals;
    const std::string flat = Testing::FlatJpeg(false, 16, 16, std::string(1, '\0'));
    const std::string progressive = Testing::FlatJpeg(true, 16, 16, "\x0F", 0, "\x0F");
    const std::size_t quantization = 2 + 4 + 65;  // The segment that follows the start of the image.
    const std::pair<const char*, std::string> cases[] = {
        {"a DC table that no segment defines", WithScanHeaderByte(flat, 6, '\x10')},
        {"an AC table that no segment defines", WithScanHeaderByte(flat, 6, '\x01')},
        {"no quantization table", flat.substr(0, 2) + flat.substr(quantization)},
        {"a refinement of AC coefficients with an AC table that no segment defines",
         progressive.substr(0, progressive.size() - 2) + "\xFF\xDA\x00\x08\x01\x01\x01\x01\x3F\x10\x0F\xFF\xD9"s},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT([&] { Bitmap::Decode(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr("damaged")));
    }
}

/// A progressive scan of the grey component over coefficients `first` to `last`, refining bit `high` down to `low`, or
/// coding down to `low` where `high` is 0, with one bit of each of the 4 blocks of a flat picture of 16 x 16.
std::string ProgressiveScan(int first, int last, int high, int low) {
    using namespace std::string_literals;
    return "\xFF\xDA\x00\x08\x01\x01\x00"s + static_cast<char>(first) + static_cast<char>(last) +
           static_cast<char>(high << 4 | low) + '\x0F';
}

/// A flat progressive JPEG whose coefficients were all coded by a first pass down to bit 1, and then `scans`.
std::string ProgressiveWith(const std::string& scans) {
    std::string file = Testing::FlatJpeg(true, 16, 16, "\x0F", 0, "\x0F");
    file[file.find("\xFF\xDA") + 9] = 1;
    file[file.rfind("\xFF\xDA") + 9] = 1;
    return file.insert(file.size() - 2, scans);
}

// Each scan of a progressive JPEG costs the decoder a walk of every block, so that one of a few bytes coding bits that
// earlier scans already coded would let a small file take minutes to decode.
TEST(BitmapTest, AProgressiveJpegWhoseScansCodeABitTwiceIsRefusedAsDamaged) {
    const std::string refinements = ProgressiveScan(0, 0, 1, 0) + ProgressiveScan(1, 63, 1, 0);
    EXPECT_EQ(Bitmap::Decode(ProgressiveWith(refinements)).Width(), 16);

    const std::pair<const char*, std::string> cases[] = {
        {"a second first pass over the DC coefficients", ProgressiveWith(ProgressiveScan(0, 0, 0, 0))},
        {"a second first pass over some AC coefficients", ProgressiveWith(ProgressiveScan(5, 9, 0, 0))},
        {"a refinement repeated", ProgressiveWith(refinements + ProgressiveScan(1, 63, 1, 0))},
        {"a refinement of a bit that no scan left", ProgressiveWith(ProgressiveScan(1, 63, 2, 1))},
        {"a refinement that stays at its bit", ProgressiveWith(ProgressiveScan(0, 0, 1, 1))},
        {"a thousand scans of the same band", ProgressiveWith([] {
             std::string scans;
             for (int i = 0; i < 1000; ++i) scans += ProgressiveScan(1, 63, 0, 0);
             return scans;
         }())},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT([&] { Bitmap::Decode(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr("damaged")));
    }
}

/// A line of the process's status, in bytes.
std::size_t StatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stoull(line.substr(field.size())) * 1024;
    }
    return 0;
}

/// The most that the resident set grew by while `work` ran.
template <class Work>
std::size_t PeakGrowth(Work work) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // The high-water mark goes back to the resident set of now.
    const std::size_t before = StatusBytes("VmRSS:");
    work();
    return StatusBytes("VmHWM:") - before;
}

// A model charges its pictures what decoding them holds at once, by their headers, so that must cover what the
// decoder keeps besides the pixels: the rows that a PNG inflates to, and a progressive JPEG's coefficients.
TEST(BitmapTest, DecodingAPictureHoldsNoMoreThanItsHeadersSay) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators keep what is freed";
#endif
    // Large blocks are mapped for themselves from now on, so that what is freed leaves the resident set at once.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    constexpr int kSide = 1024;
    constexpr std::size_t kPixels = kSide * kSide;
    const Bitmap noise = Noise(kSide, kSide);
    const std::pair<const char*, std::string> files[] = {
        {"progressive jpeg", Testing::FlatJpeg(true, kSide, kSide, std::string(kPixels / 64 / 8, '\0'))},
        {"jpeg", noise.EncodeJpeg(90)},
        {"png", noise.EncodePng()},
        {"tga", Tga(kSide, kSide, false)},
    };
    for (const auto& [format, file] : files) {
        SCOPED_TRACE(format);
        const std::size_t charged = Bitmap::DecodingBytes(file);
        // Once unmeasured, so that an emulator, whose memory is counted with ours, has translated the decoder's code.
        Bitmap::Decode(file);
        const std::size_t held = PeakGrowth([&] { EXPECT_EQ(Bitmap::Decode(file).Width(), kSide); });
        EXPECT_LE(held, charged + charged / 20 + (1 << 20)) << held << " bytes held, " << charged << " charged";
        EXPECT_GT(held, kPixels * 5);  // More than the four bytes of each pixel that a texture holds at most.
    }
}

}  // namespace
}  // namespace Engine
