#include "platform/codecs/media_file.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/diagnostics/error.h"
#include "platform/render/bitmap.h"
#include "support/mp4.h"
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

TEST(MediaFileTest, DamagedFilesDecodeOrRaise) {
    const Samples tone = Testing::Tone(440, 0.2f, 8000);
    const auto paint = [](int frame, int x, int) { return (x + frame) % 8 < 4 ? Color::white : Color::black; };
    std::mt19937 random(1);
    int decoded = 0, refused = 0;
    for (const std::string& whole :
         {tone.EncodeWav(), Testing::EncodeMp4({.frameCount = 3, .paint = paint, .audioTracks = {tone}})}) {
        for (int round = 0; round < 60; ++round) {
            std::string bytes = whole;
            for (int i = 0; i < 20; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
            if (round % 4 == 0) bytes.resize(random() % bytes.size());
            try {
                const MediaFile file(bytes);
                EXPECT_FALSE(file.DecodeSound(0, 2).values.empty());
                if (file.Video()) PictureReader(file).AdvanceTo(1);
                ++decoded;
            } catch (const Error&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(decoded, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Engine
