// Writes the demo's opening video, music and effect. From the project's root:
//
//     cmake --build --preset debug --target make_demo_media && build/debug/bin/make_demo_media examples/demo
#include <cmath>

#include <fmt/core.h>

#include "platform/files/files.h"
#include "platform/math/scalar.h"
#include "support/mp4.h"

namespace {

using namespace Engine;

constexpr int kSampleRate = 8000;
// 36 frames at 12 a second last 3 seconds, as long as the video's six notes of half a second.
constexpr int kWidth = 320, kHeight = 180, kFrameRate = 12, kFrameCount = 36;

/// Plucked notes, one after another, in semitones from middle C.
Samples Melody(std::initializer_list<int> notes, float noteSeconds) {
    Samples melody{.rate = kSampleRate};
    // Samples in one note: 0.5 s gives 4000, 0.06 s gives 480.
    const int length = Math::RoundToInt(noteSeconds * kSampleRate);
    for (const int note : notes) {
        // Twelve semitones double the pitch, so note 12 is 523.26 Hz and note 0 is 261.63 Hz.
        const float hertz = 261.63f * std::exp2(note / 12.0f);
        for (int i = 0; i < length; ++i) {
            const float fade = 1 - static_cast<float>(i) / length;
            // The first 40 samples, 5 ms, ramp up from silence, since a sudden start would click.
            // The squared fade then brings the note down towards zero before the next begins.
            const float loudness = 0.3f * Math::Clamp01(i / 40.0f) * fade * fade;
            const float wave = std::sin(2 * Math::kPi * hertz * i / kSampleRate);
            melody.values.push_back(Math::TruncateToInt<std::int16_t>(loudness * wave * INT16_MAX));
        }
    }
    return melody;
}

/// A sunrise over hills.
Color Paint(int frame, int x, int y) {
    const float dawn = static_cast<float>(frame) / kFrameCount;
    const float skyline = 45 + 12 * std::sin(x / 37.0f) + 5 * std::sin(x / 13.0f);
    // y counts upwards from the bottom, so the warm colour is strongest low in the sky: halfway
    // through, at y = 90, the blend is 0.5 * 0.7 = 0.35.
    const Color sky = Lerp(Color{0.1f, 0.1f, 0.3f, 1}, Color{0.95f, 0.55f, 0.35f, 1}, dawn * (1 - 0.6f * y / kHeight));
    const float fromSun = std::hypot(x - kWidth / 2.0f, y - (15 + 100 * dawn));
    // The sun is solid up to 24 pixels from its centre and gone at 26, which softens its edge.
    const Color behind = Lerp(sky, Color{1, 0.82f, 0.29f, 1}, Math::Clamp01((26 - fromSun) / 2));
    // The hills are blended last so that they cover the low sun.
    return Lerp(behind, Color{0.05f, 0.13f, 0.1f, 1}, Math::Clamp01(skyline - y));
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: make_demo_media PROJECT\n");
        return 1;
    }
    const std::string project = arguments[1];
    Files::Write(
        project + "/StreamingAssets/gamevideo/OP_720p.mp4",
        Testing::EncodeMp4({kWidth, kHeight, kFrameRate, kFrameCount, Paint, {Melody({0, 4, 7, 12, 7, 12}, 0.5f)}}));
    Files::Write(project + "/GameAssets/Audio/Field.wav", Melody({-3, 0, 4, 7, 2, 4, 0, -5}, 0.35f).EncodeWav());
    Files::Write(project + "/GameAssets/Audio/Shot.wav", Melody({24, 19, 12}, 0.06f).EncodeWav());
}
