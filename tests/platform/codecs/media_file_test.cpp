#include "platform/codecs/media_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "platform/diagnostics/error.h"
#include "platform/render/bitmap.h"
#include "support/mp4.h"
#include "support/mutations.h"
#include "support/sounds.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

TEST(MediaFileTest, AFileCannotMakeUsOpenAnother) {
    const Testing::TempFolder folder;
    const std::string other = folder.Write("other.wav", Testing::Tone(440, 0.1f).EncodeWav());
    EXPECT_THROW(MediaFile("ffconcat version 1.0\nfile " + other + "\n"), Error);
    EXPECT_THROW(MediaFile("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" + other + "\n#EXT-X-ENDLIST\n"),
                 Error);
}

TEST(MediaFileTest, ATableIsNotGivenWhatItsCountClaims) {
    // A track whose chunk table claims 134 million entries, 1 GiB, in 49 bytes.
    const std::string file(
        "\0\0\0\x1C"
        "ftypaaxc\0\0\0\0\0\0\0\0\x7A\0\x01\xAA\0\0\x03\x29"
        "\0\0\x02\x45"
        "trak\0\0\0\x18"
        "stco\0\0\0\0\x08",
        49);
    try {
        MediaFile{file};
        ADD_FAILURE() << "opened";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "cannot read the media file: Cannot allocate memory");
    }
}

/// Mono at 8 kHz, in the IEEE floating-point format of WAV files.
template <class Value>
std::string FloatingWav(const std::vector<Value>& values) {
    std::string file;
    const auto put = [&](std::uint64_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(number >> (8 * i));
    };
    constexpr int kFloatingPoint = 3, kRate = 8000, kBytes = sizeof(Value);
    const std::size_t dataSize = values.size() * kBytes;
    file += "RIFF";
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(kFloatingPoint, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * kBytes, 4);
    put(kBytes, 2);
    put(8 * kBytes, 2);
    file += "data";
    put(dataSize, 4);
    for (const Value value : values) put(std::bit_cast<std::conditional_t<kBytes == 4, std::uint32_t, std::uint64_t>>(value), kBytes);
    return file;
}

TEST(MediaFileTest, FloatingValuesBeyondFullScaleAreHeldThereAndThoseThatAreNoNumberAreSilence) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity(), kNan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> values{0.5, -0.5, 2, -2, 1e10, -1e10, kInfinity, -kInfinity, kNan};
    const std::vector<std::int16_t> expected{16384, -16384, 32767, -32768, 32767, -32768, 32767, -32768, 0};
    const std::vector<float> floats(values.begin(), values.end());
    for (const std::string& file : {FloatingWav(floats), FloatingWav(values)})
        EXPECT_EQ(MediaFile(file).DecodeSound(0, 1).values, expected);
}

TEST(MediaFileTest, DamagedFilesDecodeOrRaise) {
    const Samples tone = Testing::Tone(440, 0.2f, 8000);
    const auto paint = [](int frame, int x, int) { return (x + frame) % 8 < 4 ? Color::white : Color::black; };
    const auto decode = [](const std::string& bytes) {
        const MediaFile file(bytes);
        EXPECT_FALSE(file.DecodeSound(0, 2).values.empty());
        if (file.Video()) PictureReader(file).AdvanceTo(1);
    };
    Testing::MutateEach(
        {{"wav", tone.EncodeWav(), decode, 0.01},
         {"mp4", Testing::EncodeMp4({.frameCount = 3, .paint = paint, .audioTracks = {tone}}), decode, 0.01}},
        150);
}

}  // namespace
}  // namespace Engine
