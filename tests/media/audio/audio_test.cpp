/*
 * Plays tones of known pitch through the music, effect, event and voice managers and measures how
 * loud each pitch is in the output, so a test can tell which sound is heard and at what volume.
 * Three fixtures prepare the content and define Lua helpers, and the tests then act mostly as a
 * game script would. Loads, fades and notices take frames to arrive, so a script waits for a state
 * before it listens. The C++ side adds what scripts do not see here: reference counts, log lines,
 * heap use and recorded files.
 */
#include <gmock/gmock.h>

#include "content/resources/resource_cache.h"
#include "content/versions/version_mgr.h"
#include "media/audio/sound_test.h"
#include "platform/archive/zip_writer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/events/bank_player.h"
#include "platform/codecs/media_file.h"
#include "platform/runtime/application.h"
#include "support/heap.h"
#include "support/mp4.h"

namespace Testing {
namespace {

// A length of 0 gives a well-formed file without samples, which reads but does not decode.
std::string Wav(float hertz, float seconds) {
    return Tone(hertz, seconds, 22050).EncodeWav();
}

// Each sound has a bundle of its own, so its reference count can be checked apart from the others.
// The audible ones differ in pitch, and one name contains another, "hit.wav" in
// "hit.wav.long.wav", for the tests of StopEffect.
struct MusicTest : SoundTest {
    MusicTest() {
        const FileMap sounds{
            {"theme.wav", Wav(440, 0.2f)},         {"battle.wav", Wav(660, 0.2f)}, {"hit.wav", Wav(1000, 0.5f)},
            {"hit.wav.long.wav", Wav(2000, 0.5f)}, {"note.txt", "no sound"},       {"corrupt.wav", "no sound"},
            {"hollow.wav", Wav(440, 0)},           {"unreadable.wav", "no sound"}, {"silent.wav", Wav(440, 0)}};
        BundleSet bundles;
        for (const auto& [name, bytes] : sounds) bundles.Add("audio/" + name, {{"audio/" + name, bytes}});
        Boot(bundles);
        // The helper effect returns the channel, or nil where the sound failed. It waits on a
        // separate flag because nil is a valid answer. The global music holds one particular
        // source, so a test that destroys that source must find the new one before it calls
        // untilMusic again.
        Lua(R"lua(
            audio, outer = root:AddComponent(Framework.AudioMgr), root:AddComponent(Framework.OuterAudioMgr)
            music = root.transform:Find("BackgroundMusic"):GetComponent(Engine.AudioSource)
            function untilMusic() waitUntil(function() return music.time > 0 end) end
            function effect(name)
                local called, channel
                audio:PlayEffect(name, function(source) called, channel = true, source end)
                waitUntil(function() return called end)
                return channel
            end
        )lua");
    }

    // Gives the count less one, so 0 means that a single reference is left. The lookup does not
    // load, so the sound must have been asked for before and still be in the cache.
    static int References(const std::string& name) {
        return Framework::ResourceCache::Instance().GetResourceNoLoadIfNotExists("audio/" + name)->RefCount() - 1;
    }
};

TEST_F(MusicTest, AnOuterTrackLowersTheMusicUntilItsCallback) {
    SetGlobal("file", folder.Write("speech.wav", Wav(880, 0.4f)));
    SetGlobal("replaced", folder.Write("replaced.wav", Wav(1200, 0.4f)));
    // The replaced track is given error as its callback, so the script would fail if that ever
    // ran. While the second track plays the music is at 0.1, and muting the track does not raise
    // it. When the callback runs the volume is already back, at 1 and not at the 0.5 set before. A
    // receiver given to Play becomes the callback's first argument.
    Lua(R"lua(
        audio.BgVolume = 0.5
        audio:PlayBgm("theme.wav")
        untilMusic()
        hears{[440] = 0.5}

        local receiver, ended = {}, {}
        outer:Play(replaced, error)
        outer:Play(file, function(self, path) table.insert(ended, {self == receiver, path, audio.BgVolume}) end, receiver)
        waitUntil(function() return audio.BgVolume < 0.5 end)
        hears{[440] = 0.1, [880] = 1, [1200] = 0}
        outer.IsMute = true
        hears{[440] = 0.1, [880] = 0}
        equal(ended, {})
        waitSeconds(0.3)
        equal(ended, {{true, file, 1}})
        hears{[440] = 1, [880] = 0}
    )lua");
}

// Each failure has one line, which names the file.
TEST_F(MusicTest, AnOuterTrackThatFailsIsLoggedAndStaysCurrent) {
    const std::string hollow = folder.Write("hollow.wav", Wav(440, 0));
    for (const auto& [path, line] : {std::pair{folder / "absent.wav", "Cannot load audio:" + folder / "absent.wav"},
                                     {folder.Write("bad.wav", "RIFF"), "Cannot load audio:" + folder / "bad.wav"},
                                     {hollow, "The audio clip '" + hollow + "' cannot be loaded: "}}) {
        SCOPED_TRACE(path);
        // Taken anew for each case, so the lines of earlier cases are not counted.
        const std::size_t mark = log.size();
        SetGlobal("file", path);
        Lua("outer:Play(file, error)");
        RunUntil([&] { return !ErrorsSince(mark).empty(); });
        // Playing the same path again must neither log a second line nor call the callback, since
        // the failed track is still the current one. The 20 frames give a late line time to show,
        // and the music is not lowered for a track that never sounded.
        Lua("outer:Play(file, error) wait(20) equal(audio.BgVolume, 1)");
        EXPECT_THAT(ErrorsSince(mark), testing::ElementsAre(testing::HasSubstr(line)));
        TakeError(line);
    }
}

// Whether it does not read or does not decode, and whichever way it is played, a sound that fails gets one line with
// its path and the reason; its bundle is not said to hold no sound.
TEST_F(MusicTest, ASoundThatDoesNotDecodeHasOneLineWithItsPathAndTheReason) {
    // Both kinds of damage go through both ways of playing, each pair under a name of its own. The
    // Lua text reads the global name, which the loop sets before it runs it.
    const struct {
        const char* play;
        const char* name;
        const char* reason;
    } cases[] = {
        {"equal(effect(name), nil)", "corrupt.wav", "Invalid data"},
        {"equal(effect(name), nil)", "hollow.wav", "the audio track holds no sound"},
        {"audio:PlayBgm(name)", "unreadable.wav", "Invalid data"},
        {"audio:PlayBgm(name)", "silent.wav", "the audio track holds no sound"},
    };
    for (const auto& [play, name, reason] : cases) {
        SCOPED_TRACE(name);
        const std::size_t mark = log.size();
        SetGlobal("name", name);
        Lua(play);
        RunUntil([&] { return !ErrorsSince(mark).empty(); });
        // The first line ends the wait above. These frames let a second one appear, which the
        // match for exactly one element would reject.
        RunFrames(10);
        EXPECT_THAT(ErrorsSince(mark),
                    testing::ElementsAre(
                        testing::AllOf(testing::HasSubstr(std::string("audio/") + name), testing::HasSubstr(reason))));
        TakeError(name);
    }
}

TEST_F(MusicTest, MusicIsReplacedMutedAndReleased) {
    // The first music is replaced before it has loaded and must never be heard. The theme lasts
    // 0.2 s, so hearing it after 0.5 s shows that it loops. Muting keeps the current music playing
    // silently, but a music chosen while muted does not start until the mute is lifted.
    Lua(R"lua(
        audio:PlayBgm("battle.wav")
        audio:PlayBgm("theme.wav")
        untilMusic()
        waitSeconds(0.5)
        hears{[440] = 1, [660] = 0}

        audio.IsBgmMute = true
        hears{[440] = 0}
        assert(music.isPlaying)
        audio:PlayBgm("battle.wav")
        wait(10)
        assert(not music.isPlaying)
        audio.IsBgmMute = false
        untilMusic()
        hears{[440] = 0, [660] = 1}
    )lua");
    // The replaced music has been let go, and the current one is held exactly once.
    EXPECT_EQ(References("theme.wav"), 0);
    EXPECT_EQ(References("battle.wav"), 1);

    // Stopping in the same frame must win over a load that is already complete. Caching the same
    // name twice takes one reference, so the single UncacheAudio below brings the count back to 0.
    Lua(R"lua(
        audio:PlayBgm("theme.wav") -- loaded already, so its completion cannot be cancelled
        audio:StopBgm()
        equal(audio.BGM, nil)
        hears{[440] = 0, [660] = 0}
        audio:CacheAudio("theme.wav")
        audio:CacheAudio("theme.wav")
    )lua");
    EXPECT_EQ(References("theme.wav"), 1);
    Lua("audio:UncacheAudio('theme.wav')");
    EXPECT_EQ(References("theme.wav"), 0);
}

// A pause that lasts a frame ends the effects: they are stopped and let go, and resuming then plays nothing.
TEST_F(MusicTest, AFramesPauseEndsTheEffectsAndStopTakesTheFirstThatContainsTheName) {
    // Pausing and resuming within one frame leaves the effect playing. Later StopEffect("hit.wav")
    // first meets the channel of "hit.wav.long.wav", whose name contains it, and only the second
    // call reaches the exact name.
    Lua(R"lua(
        audio.EffectVolume = 0.5
        local long = effect("hit.wav.long.wav")
        audio:PauseEffect()
        audio:PlayEffect()
        hears{[2000] = 0.5}
        audio:PauseEffect()
        hears{[2000] = 0}
        audio:PlayEffect()
        hears{[2000] = 0}

        equal(effect("hit.wav.long.wav"), long)
        local hit = effect("hit.wav")
        equal({long.name, hit.name}, {"Effect0", "Effect1"})
        hears{[1000] = 0.5, [2000] = 0.5}
        audio:StopEffect("hit.wav")
        hears{[1000] = 0.5, [2000] = 0}
        audio:StopEffect("hit.wav")
        hears{[1000] = 0}
    )lua");
    EXPECT_EQ(References("hit.wav"), 0);
    EXPECT_EQ(References("hit.wav.long.wav"), 0);
}

TEST_F(MusicTest, ResumingDoesNotReviveAStoppedEffect) {
    // Resuming is for effects that were paused, so one that was stopped stays silent.
    Lua(R"lua(
        effect("hit.wav.long.wav")
        audio:StopEffect("hit.wav.long.wav")
        audio:PlayEffect()
        hears{[2000] = 0}
    )lua");
}

// A new effect takes the last idle channel, so these two enter the table of played effects in reverse channel order.
TEST_F(MusicTest, StopTakesTheMatchingEffectThatWasEnteredFirst) {
    // After 0.6 s both effects of 0.5 s have ended and both channels are idle. The long one then
    // takes Effect1 and is entered first, so StopEffect("hit.wav") stops it although the other
    // matches exactly. In the second half the entry of Effect0 was never removed and is the older
    // one, so the same call now stops the exact name.
    Lua(R"lua(
        effect("hit.wav")
        effect("hit.wav.long.wav")
        waitSeconds(0.6)
        local long, hit = effect("hit.wav.long.wav"), effect("hit.wav")
        equal({long.name, hit.name}, {"Effect1", "Effect0"})
        audio:StopEffect("hit.wav")
        hears{[1000] = 1, [2000] = 0}

        -- Stopped in the middle of a frame, after the release pass, and taken again before the next one, a channel
        -- keeps its entry's place.
        audio:PlayEffect("hit.wav.long.wav", function() hit:Stop() end)
        audio:PlayEffect("hit.wav")
        waitUntil(function() return long.isPlaying and hit.isPlaying end)
        audio:StopEffect("hit.wav")
        hears{[1000] = 0, [2000] = 1}
    )lua");
}

// A music that fails stays current: it is let go at once, and only another music makes un-muting ask for one again.
TEST_F(MusicTest, AFailedMusicIsNotAskedForAgainOnUnmuting) {
    // Looks in the cache without loading, so asking does not itself cause the request that it
    // tests for.
    const auto requested = [] {
        return Framework::ResourceCache::Instance().GetResourceNoLoadIfNotExists("audio/absent.wav") != nullptr;
    };
    Lua("audio:PlayBgm('absent.wav')");
    RunUntil([&] { return TakeError("Load bundle [audio/absent.wav] failed: "); });
    EXPECT_FALSE(TakeError("RefCount>1")) << "the cache could not destroy it";
    // Lifting the mute would start a music that was chosen while muted, but this one has already
    // failed and must not be loaded again.
    Lua("audio.IsBgmMute = true audio.IsBgmMute = false");
    EXPECT_FALSE(requested());
    // Choosing the theme in between makes the failed name a new choice, so it is requested once
    // more.
    Lua("equal(audio.BGM, 'absent.wav') audio:PlayBgm('theme.wav') audio:PlayBgm('absent.wav')");
    EXPECT_TRUE(requested());
}

TEST_F(MusicTest, EffectListeners) {
    // Each listener given as error must never run: the first effect is stopped before it loads,
    // the second listener is replaced by a later one for the same name, and the last effect is
    // asked for while effects are muted. A listener that plays its own name again from inside must
    // not lose the new listener. Names are matched without regard to case, and a sound that fails
    // still calls its listener, with nil.
    Lua(R"lua(
        audio:PlayEffect("battle.wav", error)
        audio:StopEffect("battle.wav")

        local calls = {}
        audio:PlayEffect("hit.wav", error)
        audio:PlayEffect("hit.wav", function()
            table.insert(calls, "last")
            audio:PlayEffect("hit.wav", function() table.insert(calls, "set inside") end)
        end)
        waitUntil(function() return #calls == 2 end)
        equal(calls, {"last", "set inside"})
        hears{[660] = 0}

        assert(effect("HIT.wav"), "a name in another case")
        for _, name in ipairs{"absent.wav", "note.txt", "corrupt.wav", "hollow.wav"} do equal(effect(name), nil) end
        audio:PlayBgm("absent.wav")
        wait(5)
        equal(audio.BGM, "absent.wav")
        audio.IsEffectMute = true
        audio:PlayEffect("hit.wav", error)
        hears{[1000] = 0}
    )lua");
    EXPECT_TRUE(TakeError("corrupt.wav"));
    EXPECT_TRUE(TakeError("Load bundle [audio/absent.wav] failed: "));
    EXPECT_TRUE(TakeError("Load sound [audio/note.txt] failed: the bundle holds no sound"));
    EXPECT_FALSE(TakeError("RefCount>1")) << "only a script's own DestroyResource is refused";
    TakeError("absent.wav");
    TakeError("hollow");
    // A sound that failed to load as audio must not keep its bundle referenced.
    EXPECT_EQ(References("note.txt") + References("hollow.wav"), 0);
}

// Scripts find the managers' sources among their children, and may destroy them.
TEST_F(MusicTest, ASourceThatAScriptDestroysIsMadeAgain) {
    // Two seconds, so that the track is still playing when its source is destroyed.
    SetGlobal("file", folder.Write("speech.wav", Wav(880, 2)));
    // Destroying the source ends the track as its natural end would: the callback runs once, with
    // the volume back at 1. The mutes and the volume are then set while the sources are gone, so
    // the new ones must take them over when they are made. The lowered level is 0.1 whether the
    // volume was 1 or 0.5.
    Lua(R"lua(
        audio:PlayBgm("theme.wav")
        untilMusic()
        local ended = {}
        outer:Play(file, function(path) table.insert(ended, {path, audio.BgVolume}) end)
        waitUntil(function() return audio.BgVolume < 0.5 end)
        hears{[440] = 0.1, [880] = 1}
        Engine.Object.Destroy(root.transform:Find("OuterMusic").gameObject)
        Engine.Object.Destroy(music.gameObject)
        wait(2)
        equal(ended, {{file, 1}})
        hears{[440] = 0, [880] = 0}

        audio.IsBgmMute = true
        audio.BgVolume = 0.5
        audio:StopBgm()
        audio:PlayBgm("battle.wav")
        outer.IsMute = true
        outer:Play(file)
        waitUntil(function() return audio.BgVolume < 0.5 end)
        music = root.transform:Find("BackgroundMusic"):GetComponent(Engine.AudioSource)
        equal({music.mute, root.transform:Find("OuterMusic"):GetComponent(Engine.AudioSource).mute}, {true, true})
        audio.IsBgmMute = false
        untilMusic()
        hears{[660] = 0.1}
    )lua");
}

// Where a script destroys a source alone, its object is left, and takes the new one: it was left behind for good.
TEST_F(MusicTest, ASourceThatAScriptDestroysAloneIsMadeAgainOnItsObject) {
    SetGlobal("file", folder.Write("speech.wav", Wav(880, 2)));
    // Only the components are destroyed here, so the child count taken before must still hold at
    // the end. One child more would mean that a new object was made beside the one left empty.
    Lua(R"lua(
        audio:PlayBgm("theme.wav")
        untilMusic()
        local hit = effect("hit.wav")
        outer:Play(file)
        wait()
        local children = root.transform.childCount
        Engine.Object.Destroy(music)
        Engine.Object.Destroy(hit)
        Engine.Object.Destroy(root.transform:Find("OuterMusic"):GetComponent(Engine.AudioSource))
        wait(2)
        audio:StopBgm()
        audio:PlayBgm("battle.wav")
        music = root.transform:Find("BackgroundMusic"):GetComponent(Engine.AudioSource)
        untilMusic()
        effect("hit.wav")
        outer:Play(file)
        -- The track lowers the music once it has loaded and plays.
        waitUntil(function() return audio.BgVolume < 0.5 end)
        hears{[660] = 0.1, [1000] = 1, [880] = 1}
        equal(root.transform.childCount, children)
    )lua");
}

// The outer track's clip is the script's too, through its source.
TEST_F(MusicTest, AnOuterTrackWhoseClipAScriptDestroysEnds) {
    SetGlobal("file", folder.Write("speech.wav", Wav(880, 2)));
    // With its clip gone the track can never reach its end, yet the callback must still come and
    // the music must not stay lowered.
    Lua(R"lua(
        local ended = {}
        outer:Play(file, function(path) table.insert(ended, {path, audio.BgVolume}) end)
        waitUntil(function() return audio.BgVolume < 0.5 end)
        Engine.Object.Destroy(root.transform:Find("OuterMusic"):GetComponent(Engine.AudioSource).clip)
        wait(2)
        equal(ended, {{file, 1}})
        hears{[880] = 0}
    )lua");
}

// Takes the inside of the JSON object, without its braces, as one or more "path": {...} members.
// The sound is stored as tone.wav whatever its bytes are, so the events must name that file.
std::string Bank(const std::string& events, std::string sound) {
    return Engine::WriteZip({{"bank.json", R"({"events": {)" + events + "}}"}, {"tone.wav", std::move(sound)}});
}

// The banks world, fight and stream are sound, and each of the others has one defect: junk is no
// archive, hollow has a sound of no length, noise has bytes that are no sound, and faulty has a
// volume that is not a number.
struct EventTest : SoundTest {
    // It loops, so it ends only when stopped, and then takes 0.4 s to fade. Its bus lies two
    // levels below the root, which the bus test relies on.
    static constexpr const char* kWind =
        R"("event:/wind": {"sound": "tone.wav", "loop": true, "fadeOut": 0.4, "bus": "bus:/World/Weather"})";

    EventTest() {
        Boot({}, {{"assets/gameaudio/world.bank", Bank(kWind, Wav(440, 0.5f))},
                  {"assets/gameaudio/fight.bank",
                   Bank(R"("event:/shot": {"sound": "tone.wav", "is3D": true})", Wav(1000, 0.5f))},
                  {"assets/gameaudio/junk.bank", "junk"},
                  {"assets/gameaudio/hollow.bank", Bank(R"("event:/hum": {"sound": "tone.wav"})", Wav(440, 0))},
                  {"assets/gameaudio/noise.bank", Bank(R"("event:/hiss": {"sound": "tone.wav"})", "noise")},
                  {"assets/gameaudio/stream.bank",
                   Bank(R"("event:/talk": {"sound": "tone.wav"})", EncodeAdts({Tone(440, 1), Tone(880, 1, 8000)}))},
                  {"assets/gameaudio/faulty.bank",
                   Bank(R"("event:/odd": {"sound": "tone.wav", "volume": "x"})", Wav(440, 0.5f))}});
        // The helper play returns the key and then everything that the start function was given,
        // so a failed start gives nil and {false}. It reads the results right after PlayEvent,
        // which therefore has to call the function before it returns.
        Lua(R"lua(
            events, ends = root:AddComponent(Velk.AudioEventHelper), {}
            events:InitAudioStudio({}, function(key, result) table.insert(ends, {key, result}) end)
            function play(bank, path, position, parent)
                local results
                events:PlayEvent(bank, path, position or Engine.Vector3.zero, parent, function(...) results = {...} end)
                return results[2], results
            end
        )lua");
    }
};

TEST_F(EventTest, AnUpdatedBankWinsAndItsEventFadesOutBeforeTheNotice) {
    // The updated bank has another pitch than the built-in one, so the output tells which was
    // opened. Writing the file is followed by telling VersionMgr of it, after its local data has
    // been loaded.
    folder.Write("data/StreamingAssets/Android/gameaudio/world.bank", Bank(kWind, Wav(880, 0.5f)));
    auto& versions = Framework::HotUpdate::VersionMgr::Instance();
    versions.LoadLocalCacheVersionData();
    versions.UpdateLocalCacheData("gameaudio/world.bank");
    // The sound lasts 0.5 s, so hearing it after 0.6 s shows the loop. The fade is linear over 0.4
    // s: the readings lie 0.25 apart, which is 0.1 s each. The second StopEvent must not restart
    // it, and the notice comes once, only after the fade.
    Lua(R"lua(
        local key, results = play("world", "event:/wind")
        equal(results, {true, key, 0.5})
        events:AddEventCallbackListener(key)
        waitSeconds(0.6)
        hears{[440] = 0, [880] = 1}

        events:StopEvent(key)
        events:StopEvent(key)
        hears{[880] = 0.85}
        hears{[880] = 0.6}
        hears{[880] = 0.35}
        equal(ends, {})
        waitSeconds(0.2)
        waitUntil(function() return #ends > 0 end)
        hears{[880] = 0}
        equal(ends, {{key, 1}})
    )lua");
}

// Inside the start function the key is not yet tracked, so there it stops and adjusts nothing.
TEST_F(EventTest, KeysAreTrackedAfterTheFunctionAndOnlyWantedEndsArrive) {
    // The shot ends without having been asked about, so it leaves no notice. Asking for the end
    // does work inside the start function, unlike the volume and the stop there, after which the
    // tone is still heard at 1.
    Lua(R"lua(
        local unwanted = play("fight", "event:/shot")
        waitSeconds(0.6)
        local wanted
        events:PlayEvent("world", "event:/wind", Engine.Vector3.zero, nil, function(_, key)
            wanted = key
            events:AddEventCallbackListener(key)
            events:SetEventVolume(key, 0)
            events:StopEvent(key)
        end)
        hears{[440] = 1}
        events:StopEvent(wanted)
        waitSeconds(0.5)
        waitUntil(function() return #ends > 0 end)
        assert(wanted ~= unwanted)
        equal(ends, {{wanted, 1}})
    )lua");
}

TEST_F(EventTest, AnEventWhoseStartFunctionFailsCanStillBeStopped) {
    // The error reaches the script, but the event has already started and plays on. Its key must
    // therefore be tracked even then, or nothing could stop a looping sound.
    Lua(R"lua(
        local looping
        fails("no use for it", events.PlayEvent, events, "world", "event:/wind", Engine.Vector3.zero, nil,
              function(_, key) looping = key; error("no use for it") end)
        hears{[440] = 1}
        events:StopEvent(looping)
        waitSeconds(0.5)
        hears{[440] = 0}
    )lua");
}

// The file claims 1.3 s, all that a stream without an index allows.
TEST_F(EventTest, APlayedEventHasTheLengthOfItsDecodedSound) {
    // The stream is two tones of 1 s each, so its true length is near 2 s, and both ways to ask
    // for it must agree.
    Lua(R"lua(
        local _, results = play("stream", "event:/talk")
        assert(results[3] > 1.95, results[3])
        equal(events:GetEventLength("stream", "event:/talk"), results[3])
    )lua");
}

TEST_F(EventTest, BusesActOnWhatLiesBelowThem) {
    // Volumes multiply along the path: 0.8 for the event times 0.5 for the bus above its own gives
    // 0.4. Unloading samples and unused banks must not cut an event that is playing. StopBus with
    // true skips the fade, and the shot, which is not below bus:/World, is still heard.
    Lua(R"lua(
        events:SetEventVolume(play("world", "event:/wind"), 0.8)
        events:SetBusVolume("bus:/World", 0.5)
        events:SetOverlayActive(true)
        events:UnloadAllBankSamples()
        events:UnloadUnusedBanks()
        hears{[440] = 0.4}
        for _, switch in ipairs{events.MuteBus, events.PauseBus} do
            switch(events, "bus:/", true)
            hears{[440] = 0}
            switch(events, "bus:/", false)
            hears{[440] = 0.4}
        end
        play("fight", "event:/shot")
        events:StopBus("bus:/World", true)
        hears{[440] = 0}
        assert(level(1000) > 0.3)
    )lua");
}

TEST_F(EventTest, A3DEventIsHeardFromItsParent) {
    // The event is given a position to the left of the listener and a parent to the right. Channel
    // 1 is the loud one, so the parent's place counts. Moving the listener 100 units away makes
    // the shot inaudible.
    Lua(R"lua(
        local ear, gun = Engine.SceneObject.New(), Engine.SceneObject.New()
        ear.transform.position, gun.transform.position = Engine.Vector3(0, 0, 100), Engine.Vector3(2, 0, 100)
        events:AddListener(ear)
        play("fight", "event:/shot", Engine.Vector3(-2, 0, 100), gun.transform)
        wait(5)
        assert(level(1000, 1) > 0.7 and level(1000, 0) < 0.2)
        ear.transform.position = Engine.Vector3.zero
        wait(5)
        near(level(1000, 1), 0, 0.01)
    )lua");
}

TEST_F(EventTest, ScriptsHearOfFailures) {
    // A bank that cannot be opened and an unknown event in a good bank differ in one point: asking
    // for the length gives 0 for the first and raises for the second. Playing never raises for
    // either and reports false.
    Lua(R"lua(
        for _, bank in ipairs{"absent", "junk", "faulty"} do
            fails(bank, events.InitAudioStudio, events, {bank}, print)
            equal({play(bank, "event:/wind")}, {nil, {false}})
            equal(events:GetEventLength(bank, "event:/wind"), 0)
        end
        fails("event:/odd", events.InitAudioStudio, events, {"faulty"}, print)
        equal({play("world", "event:/rain")}, {nil, {false}})
        fails("event:/rain", events.GetEventLength, events, "world", "event:/rain")
        fails("bus:/Rain", events.MuteBus, events, "bus:/Rain", true)
        -- A sound of no length is read but does not decode; noise is not read at all.
        for bank, path in pairs{hollow = "event:/hum", noise = "event:/hiss"} do
            equal({play(bank, path)}, {nil, {false}})
        end
        near(events:GetEventLength("hollow", "event:/hum"), 0)
    )lua");
    EXPECT_TRUE(Logged("需要播放的声音事件创建失败>>>world -- event:/rain"));
    // A sound that does not decode is an error of the content, with one line that names the sound and the reason.
    for (const auto& [bank, path, reason] :
         {std::tuple{"hollow", "event:/hum", "holds no sound"}, {"noise", "event:/hiss", "Invalid data"}}) {
        // Here the event itself exists and only its sound is bad, so the message for an event that
        // could not be created must not appear.
        EXPECT_FALSE(Logged(fmt::format("需要播放的声音事件创建失败>>>{} -- {}", bank, path)));
        const std::string line = fmt::format("the event {} of the bank {} cannot play: tone.wav: ", path, bank);
        EXPECT_EQ(std::ranges::count_if(log,
                                        [&](const LogLine& logged) {
                                            return logged.kind == Engine::LogKind::Error &&
                                                   logged.message.find(line) != std::string::npos &&
                                                   logged.message.find(reason) != std::string::npos;
                                        }),
                  1);
        TakeError(line);
    }
}

// An event system whose device fails as an event is made.
struct LostDevice : Engine::BankPlayer {
    Instance CreateInstance(const std::string&) override { throw Engine::Error("the audio device is lost"); }
};

TEST_F(EventTest, AnErrorOtherThanTheEventsOwnReachesTheScript) {
    // The banks belong to the system that was installed when they were loaded, so world is loaded
    // again for the new one.
    Engine::AudioEventSystem::Install(std::make_unique<LostDevice>());
    Lua(R"lua(
        events:InitAudioStudio({"world"}, print)
        fails("the audio device is lost", play, "world", "event:/wind")
    )lua");
    // The error has gone to the script, so it must not also be logged as an event that could not
    // be created.
    EXPECT_FALSE(Logged("需要播放的声音事件创建失败"));
}

// An event system whose events end as they start, with no sound.
struct InstantEnds : Engine::BankPlayer {
    void SetCallback(Instance instance, NoticeCallback callback, unsigned) override { callbacks[instance] = callback; }
    // Needs SetCallback to have been called for the instance. The entry is taken out before the
    // call, so the map keeps nothing of an event that has ended.
    void Start(Instance instance) override { callbacks.extract(instance).mapped()(kStopped, instance); }

    std::map<Instance, NoticeCallback> callbacks;
};

// Without a listener the ends asked for wait for one, and the others are dropped as a delivery drops them: a game that
// never listens keeps no key of the events that it has played.
TEST_F(EventTest, WithoutAListenerOnlyTheEndsAskedForWait) {
    Engine::AudioEventSystem::Install(std::make_unique<InstantEnds>());
    // The one event whose end is asked for comes first, followed by 20000 whose ends nobody wants.
    // The helper play replaces its results each time, so the script itself holds no old keys.
    Lua(R"lua(
        events:InitAudioStudio({"world"}, nil)
        events:PlayEvent("world", "event:/wind", Engine.Vector3.zero, nil, function(_, key)
            wanted = key
            events:AddEventCallbackListener(key)
        end)
        function playMany() for i = 1, 20000 do play("world", "event:/wind") end wait(1) collectgarbage() end
        playMany()
    )lua");
    // The first round has already grown whatever is allocated once, so the second shows what each
    // play leaves behind. The limit of 64 KiB over 20000 events is about 3 bytes each, too little
    // for a kept key.
    const std::size_t before = Testing::HeapBytes();
    Lua("playMany()");
    EXPECT_LE(Testing::HeapBytes() - before, 64 * 1024);
    // The listener arrives after 40001 events have ended, and only the end that was asked for has
    // waited for it.
    Lua(R"lua(
        events:InitAudioStudio({}, function(key, result) table.insert(ends, {key, result}) end)
        wait(1)
        equal(ends, {{wanted, 1}})
    )lua");
}

// The far side of the room is Engine.LoopbackVoice, through which a script adds members, lets them
// speak and cuts the connection. Every callback of the manager writes its name and arguments to
// heard, in order of arrival.
struct VoiceTest : SoundTest {
    VoiceTest() {
        SetGlobal("tone", Engine::Create<Engine::AudioClip>(Wav(440, 0.5f)));
        // The helper polled first checks that heard is empty, so a callback that came outside a
        // poll fails the test, and it empties the table again for the next one. The helper enter
        // waits until the tone is loaded, since otherwise the member might still be silent when a
        // test listens.
        Lua(R"lua(
            voice, far, heard = Velk.VoiceChatManager.Instance, Engine.LoopbackVoice, {}
            for _, name in ipairs{"EnterRoomComplete", "ExitRoomComplete", "ChangeRoomtype", "EndPointUpdateInfo",
                                  "RoomDisconnect", "RecordSpeechToText"} do
                voice["on" .. name .. "Call"] = function(...) table.insert(heard, {name, ...}) end
            end
            -- What the next poll delivers; nothing may have come before it.
            function polled()
                equal(heard, {})
                wait(1)
                local delivered = heard
                heard = {}
                return delivered
            end
            function enter()
                assert(voice:SDKInitVoice("14", "me"))
                far.AddMember("hall", "ann", 2)
                far.Speak("ann", tone)
                waitUntil(function() return tone.loadState == Engine.AudioLoadState.Loaded end)
                voice:EnableSpeaker(true)
                equal(voice:EnterRoom("hall", 1, 0, "14", "me", 7, "key"), 0)
                return polled()
            end
        )lua");
    }
};

TEST_F(VoiceTest, AMemberIsHeardUnlessSomethingForbidsIt) {
    // Forbidding a member before the room is entered reports success but has no effect. The level
    // heard is twice the speaker volume: 0.33 gives 0.66, and 1.5 gives 2, as a volume held at 1
    // would. The volume is kept in hundredths, so 0.333 reads back as 0.33.
    Lua(R"lua(
        equal(voice:ForbidMemberVoice("ann", true), 0)
        enter()
        hears{[440] = 1}
        equal(voice:ForbidMemberVoice("ann", true), 0)
        hears{[440] = 0}
        voice:ForbidMemberVoice("ann", false)
        voice:SetSpeakerVolume(1.5)
        hears{[440] = 2}
        voice:ChangeGameAudioMode(5)
        hears{[440] = 0}
        voice:ChangeGameAudioMode(0)
        voice:SetSpeakerVolume(0.333)
        near(voice:GetSpeakerVolume(), 0.33, 1e-6)
    )lua");
    // Losing the focus silences the voices, and regaining it restores the volume set before.
    // Destroying the manager silences them too.
    Engine::Application::Get().NotifyFocus(false);
    Lua("hears{[440] = 0}");
    Engine::Application::Get().NotifyFocus(true);
    Lua("hears{[440] = 0.66} Engine.Object.Destroy(voice) hears{[440] = 0}");
}

TEST_F(VoiceTest, RoomEventsArriveInThePoll) {
    // Before a room is entered, changing its type returns 0 but changes nothing. Inside one,
    // GetRoomType gives the new type at once, while the callback waits for the poll. Entering
    // under another user than the one initialised is accepted as a call and refused in its
    // EnterRoomComplete.
    Lua(R"lua(
        equal({voice:ChangeRoomtype(2), voice:ChangeGameAudioMode(1), voice:GetRoomType()}, {0, 0, 0})
        equal(voice:EnterRoom("hall", 1, 0, "x", "me", 1, "key"), -1)
        equal(enter(), {{"EnterRoomComplete", true, "", 0}, {"EndPointUpdateInfo", 1, 2, {"me", "ann"}},
                        {"EndPointUpdateInfo", 5, 1, {"ann"}}})
        equal(voice:GetRoomType(), 1)
        voice:ChangeRoomtype(3)
        equal(voice:GetRoomType(), 3)
        far.RemoveMember("ann")
        voice:ExitRoom()
        equal(polled(), {{"ChangeRoomtype", true, ""}, {"EndPointUpdateInfo", 2, 1, {"ann"}}, {"ExitRoomComplete"}})

        voice:EnterRoom("hall", 1, 0, "14", "impostor", 1, "key")
        equal({polled()[1][2], voice:IsRoomEntered()}, {false, false})
        enter()
        far.Disconnect()
        equal({unpack(polled()[1], 1, 2)}, {"RoomDisconnect", false})
    )lua");
}

TEST_F(VoiceTest, ARecordingLandsInItsFileAndNoTextIsInvented) {
    SetGlobal("file", folder / "data/voiceAudio.silk");
    // Recording without authorisation reports code 3 at once, before any poll, so the script
    // removes that entry to leave heard empty. A cancelled recording reports nothing, one of 0.5 s
    // is too short and reports 4103, and neither leaves a file. The last is never stopped by the
    // script: the limit of 1200 ms ends it during the wait.
    Lua(R"lua(
        enter()
        voice:StartRecord()
        equal(table.remove(heard), {"RecordSpeechToText", false, 3, "", "", ""})
        assert(not pcall(voice.ApplyPTTAuthbuffer, voice, "x", "me", "key"))
        voice:ApplyPTTAuthbuffer("14", "me", "key")
        voice:SetMaxMessageLength(0)

        for _, case in ipairs{{voice.CancelRecord, 1.5, {}},
                              {voice.StopRecord, 0.5, {{"RecordSpeechToText", false, 4103, "", "", ""}}}} do
            voice:StartRecord("en-US")
            waitSeconds(case[2])
            case[1](voice)
            equal(polled(), case[3])
            equal(io.open(file), nil)
        end

        voice:SetMicVolume(0.25)
        voice:SetMaxMessageLength(1200)
        voice:StartRecord()
        waitSeconds(1.5)
        equal(heard, {{"RecordSpeechToText", false, 4, "", "", file}})
    )lua");
    // Comes from SetMaxMessageLength(0), a limit that is refused with an error line.
    EXPECT_TRUE(TakeError("msTime < 1    ->    msTime:0"));
    const Engine::Samples recorded = Engine::MediaFile(folder.Read("data/voiceAudio.silk")).DecodeSound(0, 1);
    // The length is that of the limit, 1.2 s, and not of the 1.5 s that the script waited.
    EXPECT_NEAR(recorded.Seconds(), 1.2, 0.001);
    // The microphone volume doubles as the speaker's does, so 0.25 records the tone at 0.5.
    EXPECT_NEAR(LevelOf(440, recorded), 0.5f, 0.03f);
}

}  // namespace
}  // namespace Testing
