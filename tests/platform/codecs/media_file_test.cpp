#include "platform/codecs/media_file.h"

#include <bit>
#include <limits>

#include <gtest/gtest.h>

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

void Put(std::string& bytes, std::uint64_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
}

/// A WAV file at 8 kHz of `values` of `valueBytes` each, in the given format; `extension` follows its fields.
std::string Wav(int format, int channels, int valueBytes, const std::string& values,
                const std::string& extension = {}) {
    constexpr int kRate = 8000;
    std::string fields;
    Put(fields, format, 2);
    Put(fields, channels, 2);
    Put(fields, kRate, 4);
    Put(fields, kRate * channels * valueBytes, 4);
    Put(fields, channels * valueBytes, 2);
    Put(fields, 8 * valueBytes, 2);
    fields += extension;
    std::string file = "RIFF";
    Put(file, 20 + fields.size() + values.size(), 4);
    file += "WAVEfmt ";
    Put(file, fields.size(), 4);
    file += fields + "data";
    Put(file, values.size(), 4);
    return file + values;
}

template <class Value>
std::string FloatingWav(const std::vector<Value>& values) {
    constexpr int kFloatingPoint = 3, kBytes = sizeof(Value);
    std::string bytes;
    for (const Value value : values)
        Put(bytes, std::bit_cast<std::conditional_t<kBytes == 4, std::uint32_t, std::uint64_t>>(value), kBytes);
    return Wav(kFloatingPoint, 1, kBytes, bytes);
}

TEST(MediaFileTest, FloatingValuesBeyondFullScaleAreHeldThereAndThoseThatAreNoNumberAreSilence) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity(),
                     kNan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> values{0.5, -0.5, 2, -2, 1e10, -1e10, kInfinity, -kInfinity, kNan};
    const std::vector<std::int16_t> expected{16384, -16384, 32767, -32768, 32767, -32768, 32767, -32768, 0};
    const std::vector<float> floats(values.begin(), values.end());
    for (const std::string& file : {FloatingWav(floats), FloatingWav(values)})
        EXPECT_EQ(MediaFile(file).DecodeSound(0, 1).values, expected);
}

TEST(MediaFileTest, TwoChannelsOfAnyNamedSpeakersPlayOnTheLeftAndTheRight) {
    constexpr int kExtensible = 0xFFFE, kPcm = 1;
    constexpr std::uint64_t kLayouts[] = {0x3, 0x30, 0x600, 0x11};  // Front, back or side pairs, and two lefts.
    std::string values;
    for (int i = 0; i < 8; ++i) Put(values, static_cast<std::uint16_t>(i % 2 == 0 ? 8000 : -8000), 2);
    for (const std::uint64_t layout : kLayouts) {
        std::string extension;
        Put(extension, 22, 2);
        Put(extension, 16, 2);
        Put(extension, layout, 4);
        Put(extension, kPcm, 4);
        extension += std::string("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
        const Samples sound = MediaFile(Wav(kExtensible, 2, 2, values, extension)).DecodeSound(0, 2);
        EXPECT_EQ(sound.values, std::vector<std::int16_t>({8000, -8000, 8000, -8000, 8000, -8000, 8000, -8000}))
            << std::hex << layout;
    }
}

TEST(MediaFileTest, PicturesThatAreDueTogetherAreDecodedAFewAtATime) {
    // Pictures of a quarter of the largest texture, all due by the time asked for, as those of a file that puts them a
    // microsecond apart are at each frame: one call decoded every one of them, so that a longer file kept the thread
    // that shows them busy for minutes. A call decodes four of them.
    constexpr int kSide = 4096, kCount = 5;
    const auto paint = [](int frame, int, int) { return frame == kCount - 1 ? Color::white : Color::black; };
    const MediaFile file(Testing::EncodeMp4({kSide, kSide, 10, kCount, paint}));
    PictureReader pictures(file);
    int calls = 0;
    std::optional<Bitmap> last;
    while (!pictures.IsExhausted() && calls < kCount) {
        ++calls;
        if (auto picture = pictures.AdvanceTo(1)) last = std::move(picture);
    }
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(last);
    EXPECT_GT(last->Get(kSide / 2, kSide / 2).r, 200);

    // Each picture costs the decoder some 20 us whatever its size: 16 million tiny ones, which made no texture's worth
    // of pixels, held one call for minutes. A call decodes some thousands of them.
    constexpr int kTiny = 6000;
    const auto tinyPaint = [](int frame, int, int) { return frame == kTiny - 1 ? Color::white : Color::black; };
    const MediaFile tinyFile(Testing::EncodeMp4({16, 16, 10, kTiny, tinyPaint}));
    PictureReader tinyPictures(tinyFile);
    const std::optional<Bitmap> first = tinyPictures.AdvanceTo(1e9);
    ASSERT_TRUE(first);
    EXPECT_LT(first->Get(8, 8).r, 50);
    EXPECT_FALSE(tinyPictures.IsExhausted());
}

TEST(MediaFileTest, DamagedFilesDecodeOrRaise) {
    const Samples tone = Testing::Tone(440, 0.2f, 8000);
    const auto paint = [](int frame, int x, int) { return (x + frame) % 8 < 4 ? Color::white : Color::black; };
    const auto decode = [](const std::string& bytes) {
        const MediaFile file(bytes);
        EXPECT_FALSE(file.DecodeSound(0, 2).values.empty());
        if (file.Video()) PictureReader(file).AdvanceTo(1);
    };
    const auto film = [&](const Testing::MediaFormat& format) {
        return Testing::EncodeFilm({.frameCount = 3, .paint = paint, .audioTracks = {tone}}, format);
    };
    Testing::MutateEach({{"wav", tone.EncodeWav(), decode, 0.01},
                         {"mp4", film({}), decode, 0.01},
                         {"ogg", film({"ogg", nullptr, "libvorbis"}), decode, 0.01},
                         {"ogv", film({"ogg", "libtheora", "libvorbis"}), decode, 0.01},
                         {"mp3", film({"mp3", nullptr, "libmp3lame"}), decode, 0.01},
                         {"flac", film({"flac", nullptr, "flac"}), decode, 0.01},
                         {"aac", Testing::EncodeAdts({tone}), decode, 0.01},
                         {"webm", film({"webm", "libvpx", "libopus"}), decode, 0.01}},
                        150);
}

}  // namespace
}  // namespace Engine
