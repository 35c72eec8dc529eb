#include "platform/codecs/media_file.h"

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
