/*
 * Checks audio sources and clips from end to end, by what is heard in the captured mix and by the
 * errors that loading logs. The source tests share a fixture that loads one clip and leaves
 * `source`, `clip` and `hears` as script globals, so each Lua body starts with a loaded, silent
 * source. `hears` waits three frames and then compares the level at 440 Hz, through `Test.Mix`,
 * with what is expected. The clip test works from C++ instead, with small limits that a few short
 * tones exceed.
 */
#include "platform/audio/audio_clip.h"
#include "platform/binding/registry.h"
#include "platform/codecs/sample_budget.h"
#include "support/client_test.h"
#include "support/sounds.h"

namespace Engine {
namespace {

void Declare(Registry& registry) {
    registry.Include(Bindings::Platform);
    registry.StaticClass("Test.Mix").Static("Level", [](float hertz) {
        return Local<Testing::MixCapture>().Level(hertz);
    });
}

/// A source on a clip of 440 Hz that lasts half a second, heard through the captured mix.
struct AudioSourceTest : Testing::ClientTest {
    AudioSourceTest() : ClientTest(Declare) {
        Local<Testing::MixCapture>();
        SetGlobal("clip", &Create<AudioClip>(Testing::Tone(440, 0.5f, 22050).EncodeWav()));
        Lua(R"lua(
            source = Engine.SceneObject.New("Speaker"):AddComponent(Engine.AudioSource)
            source.clip = clip
            clip:LoadAudioData()
            waitUntil(function() return clip.loadState == Engine.AudioLoadState.Loaded end)
            function hears(expected)
                wait(3)
                near(Test.Mix.Level(440), expected, 0.08)
            end
        )lua");
    }
};

// The waits depend on the clip's half second: 0.5 s outlasts what is left after the resume, while
// 0.8 s passes the end once, so only a looping source still plays. A pause keeps `time`, whereas
// the end and `Stop` put it back to 0.
TEST_F(AudioSourceTest, PlaysPausesResumesAndEnds) {
    Lua(R"lua(
        source:Play()
        assert(source.isPlaying)
        hears(1)

        source.mute = true
        hears(0)
        assert(source.isPlaying)
        source.mute = false

        source:Pause()
        assert(not source.isPlaying)
        local pausedAt = source.time
        hears(0)
        equal(source.time, pausedAt)
        source:Play()
        assert(source.isPlaying)
        hears(1)
        assert(source.time > pausedAt)

        waitSeconds(0.5)
        equal({source.isPlaying, source.time}, {false, 0})
        hears(0)

        source.loop = true
        source:Play()
        waitSeconds(0.8)
        assert(source.isPlaying)
        hears(1)
        source:Stop()
        equal({source.isPlaying, source.time}, {false, 0})
        hears(0)
    )lua");
}

// The volume 0 / 0 is NaN, which must read back as 0.
TEST_F(AudioSourceTest, ASwitchedOffOrEmptySourceIsSilent) {
    Lua(R"lua(
        source.volume = 0 / 0
        equal(source.volume, 0)
        source.volume = 0.5
        source:Play()
        hears(0.5)
        source.enabled = false
        assert(not source.isPlaying)
        hears(0)

        source.enabled = true
        source.clip = nil
        source:Play()
        assert(not source.isPlaying)
    )lua");
    EXPECT_THROW(AudioClip("RIFF, but no sound"), std::exception);
}

using AudioClipTest = Testing::ClientTest;

// Half a second at 22050 Hz decodes to 44100 bytes of stereo samples.
TEST_F(AudioClipTest, DecodedClipsStayWithinTheirBudgetAndOneThatGoesMakesRoom) {
    Local<SoundLimits>() = {.maxSoundBytes = 50000, .maxClipBytes = 100000};
    // Gives null when loading fails; the refused clip is not destroyed.
    const auto loaded = [&](float seconds) -> AudioClip* {
        AudioClip& clip = Create<AudioClip>(Testing::Tone(440, seconds, 22050).EncodeWav());
        clip.LoadAudioData();
        RunUntil([&] { return clip.LoadState() != AudioLoadState::Loading; });
        return clip.LoadState() == AudioLoadState::Loaded ? &clip : nullptr;
    };
    // 0.6 s would take 52920 bytes, above the 50000 for one sound.
    EXPECT_FALSE(loaded(0.6f));
    EXPECT_TRUE(TakeError("too long to be held in memory: more than 50000 bytes"));

    // Two clips hold 88200 bytes; a third would make 132300, above 100000.
    AudioClip* first = loaded(0.5f);
    EXPECT_TRUE(first && loaded(0.5f));
    EXPECT_FALSE(loaded(0.5f));
    EXPECT_TRUE(TakeError("the decoded clips would hold more than 100000 bytes of samples"));
    Destroy(first);
    // Destroy takes effect only once frames run, so the samples are still held until then.
    RunFrames();
    EXPECT_TRUE(loaded(0.5f));
}

}  // namespace
}  // namespace Engine
