#include "platform/audio/events/sound_bank.h"

#include <gtest/gtest.h>

#include "platform/archive/zip_writer.h"
#include "platform/audio/playback.h"
#include "support/mutations.h"
#include "support/sounds.h"

namespace Engine {
namespace {

// A damaged bank, or a sound bank with a damaged index, is refused or gives events whose sounds decode or raise.
TEST(SoundBank, ADamagedBankIsRefusedOrPlaysWhatItHolds) {
    const std::string tone = Testing::Tone(440, 0.05f, 8000).EncodeWav();
    const std::string index = R"({"buses": ["bus:/Speech"], "events": {
        "event:/wind": {"sound": "wind.wav", "bus": "bus:/World/Weather", "loop": true, "volume": 0.5},
        "event:/shot": {"sound": "shot.wav", "is3D": true, "minDistance": 2, "maxDistance": 30, "fadeOut": 0}}})";
    const auto bankWith = [&](const std::string& json) {
        return WriteZip({{"bank.json", json}, {"wind.wav", tone}, {"shot.wav", tone, false}});
    };
    const auto play = [](const std::string& bytes) {
        SoundBank bank = SoundBank::Read(bytes);
        for (auto& [path, event] : bank.events) event.LoadSound();
    };
    Testing::MutateEach({{"bank", bankWith(index), play},
                         {"index", index, [&](const std::string& json) { play(bankWith(json)); }, 0.2}},
                        200);
}

TEST(SoundBank, EventsThatNameOneSoundShareItsSamples) {
    SoundBank bank = SoundBank::Read(WriteZip({{"bank.json", R"({"events": {"event:/a": {"sound": "tone.wav"},
        "event:/b": {"sound": "tone.wav"}, "event:/c": {"sound": "tone.wav", "is3D": true}}})"},
                                               {"tone.wav", Testing::Tone(440, 0.05f, 8000).EncodeWav()}}));
    const auto stereo = bank.events.at("event:/a").LoadSound();
    EXPECT_EQ(bank.events.at("event:/b").LoadSound(), stereo);
    EXPECT_NE(bank.events.at("event:/c").LoadSound(), stereo) << "a 3D event is heard in mono";
}

}  // namespace
}  // namespace Engine
