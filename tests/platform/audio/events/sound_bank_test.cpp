#include "platform/audio/events/sound_bank.h"

#include <gtest/gtest.h>

#include "platform/archive/zip_writer.h"
#include "platform/audio/events/audio_event_system.h"
#include "platform/audio/playback.h"
#include "platform/codecs/sample_budget.h"
#include "platform/runtime/local.h"
#include "support/heap.h"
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

// Its values would take many times its bytes, so an index is refused beyond its bound before it is inflated.
TEST(SoundBank, ItsIndexIsReadUpToItsBound) {
    const std::string index = R"({"events": {"event:/a": {"sound": "tone.wav"}}})";
    const auto bankOf = [&](std::size_t indexBytes) {
        std::string padded = index;
        padded.resize(indexBytes, ' ');
        return WriteZip({{"bank.json", padded}, {"tone.wav", Testing::Tone(440, 0.05f, 8000).EncodeWav()}});
    };
    EXPECT_EQ(SoundBank::Read(bankOf(SoundBank::kMaxIndexBytes)).events.size(), 1);
    try {
        SoundBank::Read(bankOf(SoundBank::kMaxIndexBytes + 1));
        ADD_FAILURE() << "read";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "\"bank.json\" is larger than 8 MiB");
    }
}

// Once its headers have been read, a sound's file is held once, by the file that reads it.
TEST(SoundBank, ASoundsFileIsHeldOnceItsHeadersAreRead) {
    const std::string tone = Testing::Tone(440, 20, 48000).EncodeWav();
    SoundBank bank = SoundBank::Read(
        WriteZip({{"bank.json", R"({"events": {"event:/a": {"sound": "tone.wav"}}})"}, {"tone.wav", tone}}));
    SoundBank::Source& source = *bank.events.at("event:/a").source;
    const auto before = static_cast<std::ptrdiff_t>(Testing::HeapBytes());
    EXPECT_NEAR(source.Seconds(), 20, 0.01);
    EXPECT_LT(static_cast<std::ptrdiff_t>(Testing::HeapBytes()) - before, std::ssize(tone) / 4);
}

TEST(SoundBank, EventsThatNameOneSoundShareItsSamples) {
    SoundBank bank = SoundBank::Read(WriteZip({{"bank.json", R"({"events": {"event:/a": {"sound": "tone.wav"},
        "event:/b": {"sound": "tone.wav"}, "event:/c": {"sound": "tone.wav", "is3D": true}}})"},
                                               {"tone.wav", Testing::Tone(440, 0.05f, 8000).EncodeWav()}}));
    const auto stereo = bank.events.at("event:/a").LoadSound();
    EXPECT_EQ(bank.events.at("event:/b").LoadSound(), stereo);
    EXPECT_NE(bank.events.at("event:/c").LoadSound(), stereo) << "a 3D event is heard in mono";
}

/// What the event's sound is refused with, or nothing where it loads.
std::string RefusalOf(SoundBank::Event& event) {
    try {
        event.LoadSound();
    } catch (const AudioEventUndecodable& error) {
        return error.what();
    }
    return {};
}

// The sound is 0.2 s at 8 kHz: 3200 bytes of samples in mono, and twice that in stereo, beyond the bound. The refusal
// is given again without decoding, here even once the bound would let the sound pass, and a 3D event's mono decodes.
TEST(SoundBank, ASoundThatDoesNotDecodeIsNotDecodedAgainAtEachPlay) {
    const SoundLimits defaults = Local<SoundLimits>();
    Local<SoundLimits>().maxSoundBytes = 3200;
    SoundBank bank = SoundBank::Read(WriteZip({{"bank.json", R"({"events": {"event:/a": {"sound": "tone.wav"},
        "event:/b": {"sound": "tone.wav", "is3D": true}}})"},
                                               {"tone.wav", Testing::Tone(440, 0.2f, 8000).EncodeWav()}}));
    const auto refusal = [&] { return RefusalOf(bank.events.at("event:/a")); };
    const std::string first = refusal();
    EXPECT_EQ(first, "tone.wav: the sound is too long to be held in memory: more than 3200 bytes of samples");
    EXPECT_TRUE(bank.events.at("event:/b").LoadSound());
    Local<SoundLimits>() = defaults;
    EXPECT_EQ(refusal(), first);
}

// A sound whose headers do not read lets go of its bytes, and its refusal is given again without reading them.
TEST(SoundBank, ASoundWhoseHeadersDoNotReadIsNotReadAgainAtEachPlay) {
    const std::size_t before = Testing::HeapBytes();
    SoundBank bank = SoundBank::Read(WriteZip({{"bank.json", R"({"events": {"event:/a": {"sound": "junk.mp3"}}})"},
                                               {"junk.mp3", std::string(4 << 20, '\xff')}}));
    const auto refusal = [&] { return RefusalOf(bank.events.at("event:/a")); };
    const std::string first = refusal();
    EXPECT_TRUE(first.starts_with("junk.mp3: cannot read the media file")) << first;
    EXPECT_LT(static_cast<std::ptrdiff_t>(Testing::HeapBytes() - before), 1 << 20);
    EXPECT_EQ(refusal(), first);
    EXPECT_THROW(bank.events.at("event:/a").source->Seconds(), AudioEventUndecodable);
}

// Each sound of the bank is 0.1 s of stereo at 8 kHz: 3200 bytes of samples.
TEST(SoundBank, ItsDecodedSoundsStayWithinItsBudgetAndThoseThatNothingPlaysMakeRoom) {
    const SoundLimits defaults = Local<SoundLimits>();
    Local<SoundLimits>() = {.maxSoundBytes = 3200, .maxBankBytes = 7000};
    const std::string tone = Testing::Tone(440, 0.1f, 8000).EncodeWav();
    SoundBank bank = SoundBank::Read(WriteZip({{"bank.json", R"({"events": {"event:/a": {"sound": "a.wav"},
        "event:/b": {"sound": "b.wav"}, "event:/c": {"sound": "c.wav"}, "event:/long": {"sound": "long.wav"}}})"},
                                               {"a.wav", tone},
                                               {"b.wav", tone},
                                               {"c.wav", tone},
                                               {"long.wav", Testing::Tone(440, 0.2f, 8000).EncodeWav()}}));
    const auto load = [&](const char* path) { return bank.events.at(path).LoadSound(); };
    const auto refusal = [&](const char* path) {
        try {
            load(path);
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };

    EXPECT_EQ(refusal("event:/long"),
              "long.wav: the sound is too long to be held in memory: more than 3200 bytes of samples");
    auto a = load("event:/a");
    const auto b = load("event:/b");
    EXPECT_EQ(refusal("event:/c"), "c.wav: the bank's sounds would hold more than 7000 bytes of samples");
    EXPECT_EQ(load("event:/b"), b) << "what is held is shared, not charged again";
    a.reset();
    EXPECT_TRUE(load("event:/c")) << "a's samples, which nothing plays, are dropped to make room";
    EXPECT_NE(load("event:/b"), nullptr);
    Local<SoundLimits>() = defaults;
}

}  // namespace
}  // namespace Engine
