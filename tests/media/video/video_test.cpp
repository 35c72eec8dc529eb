/*
 * Plays small generated films through the opening video control and through the scriptable media
 * player, and checks picture, sound, timing and errors. The opening tests build the control's
 * objects in C++ and count how often the game is told to start. The media player tests run Lua
 * against a player on the root object, using helpers that their fixture defines as Lua globals.
 * Both rest on one film of 1.5 s whose colour tells the time and whose pitch tells the audio
 * track.
 */
#include "media/audio/sound_test.h"
#include "media/video/video_player_control.h"
#include "platform/audio/audio_source.h"
#include "platform/render/texture_2d.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/video/video_player.h"
#include "support/mp4.h"
#include "support/picture.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Color kColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
// Allowance for video compression, which does not bring colours back exactly.
constexpr float kLossy = 0.06f;

/// Half a second of each colour under a white top edge, with 440 Hz on one track and 880 Hz on another.
std::string ThreeColors() {
    // At 10 frames a second, frame / 5 changes the colour every half second: frames 0 to 4 are
    // red, 5 to 9 green, 10 to 14 blue. The rows from 24 up are white, so a picture shown upside
    // down would be noticed.
    return EncodeMp4({.frameCount = 15,
                      .paint = [](int frame, int, int y) { return y >= 24 ? Color::white : kColors[frame / 5]; },
                      .audioTracks = {Tone(440, 1.5f), Tone(880, 1.5f)}});
}

/// The file claims to last an hour in its header.
std::string ClaimingAnHour(std::string mp4) {
    // After the box's type: its version and flags, two times, its time scale and its length in that scale.
    const std::size_t header = mp4.find("mvhd") + 4;
    // The numbers are big-endian. Each byte is made unsigned before it is merged, since a negative
    // char would set all the higher bits. The input must hold an mvhd box of version 0, whose
    // times are 32 bits wide.
    std::uint32_t scale = 0;
    for (int i = 0; i < 4; ++i) scale = scale << 8 | static_cast<std::uint8_t>(mp4[header + 12 + i]);
    // A scale of 1000 gives 3600000. The product fits in 32 bits for scales up to 1193046.
    const std::uint32_t length = scale * 3600;
    for (int i = 0; i < 4; ++i) mp4[header + 16 + i] = static_cast<char>(length >> (24 - 8 * i));
    return mp4;
}

// Stands in for the script system and counts the StartupGame messages, so that a missing start and
// a double one both show.
struct ScriptManager : Component {
    int starts = 0;
};

struct OpeningTest : SoundTest {
    // The member initializers have already made the video object when this body runs, so
    // components can be added to it here.
    OpeningTest() {
        Registry::Get()
            .Class<ScriptManager, Component>("Test.ScriptManager")
            .Message("StartupGame", [](ScriptManager& self) { ++self.starts; });
        Transform& managers = SceneObject::New("Managers", &root->GetTransform()).GetTransform();
        scripts = SceneObject::New("LuaManager", &managers).AddComponent<ScriptManager>();
        player = video->AddComponent<VideoPlayer>();
        video->AddComponent<AudioSource>();
    }

    // Adds the optional children. The background and the skip button start switched off, so that a
    // test can see the control switch them on. One test leaves this call out on purpose.
    void Furnish() {
        background = SceneObject::New("Go_backgroud", &video->GetTransform());
        background->SetActive(false);
        Transform& canvas = SceneObject::New("Canvas", &video->GetTransform()).GetTransform();
        showSkip = SceneObject::New("BtnShowSkip", &canvas).AddComponent<Button>();
        skip = SceneObject::New("BtnSkip", &canvas).AddComponent<Button>();
        skip->GetSceneObject().SetActive(false);
    }

    // The control is added last, when the player and any children are already in place.
    void Play() {
        video->AddComponent<Velk::VideoPlayerControl>();
        video->SendMessage("PlayOP");
    }

    void PlayUntilPrepared() {
        Play();
        RunUntil([&] { return player->IsPrepared(); });
    }

    Handle<SceneObject> video = SceneObject::New("Video"), background;
    Handle<VideoPlayer> player;
    Handle<Button> showSkip, skip;
    Handle<ScriptManager> scripts;
};

// The start must come once, whether the film ends, is skipped, or cannot be played.
TEST_F(OpeningTest, ShowsItsColoursInOrderAndThenStartsTheGame) {
    Boot({}, {{"assets/gamevideo/OP_720p.mp4", ThreeColors()}});
    Local<Preferences>().SetFloat("master_volume", 0.5f);
    Furnish();
    PlayUntilPrepared();
    EXPECT_TRUE(background->IsActiveSelf());

    for (const Color& color : kColors) {
        // Pausing the application must silence the film, and resuming must carry on from the same
        // place. A turn of this loop has to use up about half a second of film, or the next turn
        // would meet the wrong colour.
        Application::Get().NotifyPause(true);
        Lua("hears{[440] = 0}");
        Application::Get().NotifyPause(false);
        Lua("waitSeconds(0.2) hears{[440] = 0.5, [880] = 0}");
        const Picture screen;
        // The points fit a film 32 rows high that begins at screen row 16: row 24 is film row 8,
        // in the colour; row 45 is film row 29, in the white edge; row 8 lies in the black bar
        // below, which needs no allowance.
        EXPECT_TRUE(screen.Shows(32, 24, color, kLossy));
        EXPECT_TRUE(screen.Shows(32, 45, Color::white, kLossy));
        EXPECT_TRUE(screen.Shows(32, 8, Color::black));
        EXPECT_EQ(scripts->starts, 0);
        RunSeconds(0.2f);
    }
    RunSeconds(0.1f);
    EXPECT_FALSE(video);
    // Runs past the seven seconds after which the game starts without a film, to show that this
    // does not start it a second time.
    RunSeconds(8);
    EXPECT_EQ(scripts->starts, 1);
}

TEST_F(OpeningTest, AnUpdatedVideoWinsAndCanBeSkipped) {
    // The packaged file is no film at all, so getting as far as prepared proves that the one in
    // the data folder was chosen.
    Boot({}, {{"assets/gamevideo/OP_720p.mp4", "not this one"}});
    folder.Write("data/StreamingAssets/Android/gamevideo/OP_720p.mp4", ThreeColors());
    Local<Preferences>().SetInt("master_volume_switch", 0);
    Furnish();
    PlayUntilPrepared();
    Lua("hears{[440] = 0}");

    showSkip->OnSubmit();
    EXPECT_FALSE(showSkip->GetSceneObject().IsActiveSelf());
    skip->OnSubmit();
    // Reports the end of the film in the same frame as the skip. The two together must still start
    // the game once.
    player->ended();
    RunFrames();
    EXPECT_FALSE(video);
    EXPECT_EQ(scripts->starts, 1);
}

TEST_F(OpeningTest, WithoutAFileTheGameStartsAfterSevenSeconds) {
    Furnish();
    Play();
    RunUntil([&] { return TakeError("OP_720p.mp4' cannot be played"); });
    // The waits add up to 1.8, 2.2, 6.8 and 7.2 s, which brackets the skip button's appearance at
    // two seconds and the start at seven.
    RunSeconds(1.8f);
    EXPECT_FALSE(skip->GetSceneObject().IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_TRUE(skip->GetSceneObject().IsActiveSelf());
    RunSeconds(4.6f);
    EXPECT_EQ(scripts->starts, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(scripts->starts, 1);
}

TEST_F(OpeningTest, MissingChildrenOrAMissingPlayerDoNotHoldTheGameUp) {
    folder.Write("data/StreamingAssets/Android/gamevideo/OP_720p.mp4", ThreeColors());
    PlayUntilPrepared();
    // A paused film never reaches its end, so the start has to come from a timer. It falls between
    // 2.4 and 2.6 s, about a second beyond the film's own length.
    player->Pause();
    RunSeconds(2.4f);
    EXPECT_EQ(scripts->starts, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(scripts->starts, 1);

    // With no player to wait for, the start must come within the PlayOP message itself, before any
    // frame runs. The manager is the same one, so its count goes from 1 to 2.
    video = SceneObject::New("Bare");
    Play();
    EXPECT_EQ(scripts->starts, 2);
    EXPECT_TRUE(TakeError("needs a video player"));
}

struct MediaPlayerTest : SoundTest {
    MediaPlayerTest() {
        SetGlobal("file", folder.Write("film.mp4", ThreeColors()));
        // The helpers are Lua globals because later Lua calls need them. open insists that the
        // player is still buffering right after Open, then waits for that to end, be it in success
        // or failure. shows reads a pixel at row 8, below the white edge.
        Lua(R"lua(
            player = root:AddComponent(Engine.MediaPlayer)
            function open(path, autoPlay)
                player:Open(path, autoPlay)
                assert(player:IsBuffering() and not player:CanPlay())
                waitUntil(function() return not player:IsBuffering() end)
            end
            function shows(r, g, b) near(player.texture:GetPixel(32, 8), Engine.Color(r, g, b, 1), 0.1) end
        )lua");
    }
};

TEST_F(MediaPlayerTest, PlaysSeeksAndLoops) {
    // A seek while paused must still change the picture: 700 ms is frame 7, which is green. At
    // rate 2, half a second covers 1000 ms and runs past the end from there. The rate stays at 2
    // for the loop, so 0.9 s covers 1800 ms and lands at 300, in the red. The wild numbers at the
    // end must merely be survived.
    Lua(R"lua(
        open(file, false)
        equal({player:GetVideoWidth(), player:GetVideoHeight(), player:GetVideoFrameRate()}, {64, 32, 10})
        near(player:GetDurationMs(), 1500, 30)
        assert(player:HasVideo() and player:HasAudio() and player:CanPlay() and not player:IsPlaying())
        shows(1, 0, 0)

        player:Play()
        waitSeconds(1.2)
        near(player:GetCurrentTimeMs(), 1200, 45)
        near(player:GetVideoDisplayRate(), 10, 1.5)
        shows(0, 0, 1)

        player:Pause()
        player:Seek(700)
        assert(player:IsSeeking() and player:IsPaused())
        hears{[440] = 0}
        shows(0, 1, 0)
        player:SetPlaybackRate(2)
        player:Play()
        waitSeconds(0.5)
        assert(player:IsFinished())

        player:SetLooping(true)
        player:Play()
        waitSeconds(0.9)
        assert(player:IsPlaying())
        shows(1, 0, 0)
        for _, wild in ipairs{0 / 0, 1 / 0, -1e30} do
            for _, set in ipairs{"Seek", "SetPlaybackRate", "SetBalance", "SetVolume"} do player[set](player, wild) end
            wait(2)
        end
    )lua");
}

TEST_F(MediaPlayerTest, ASeekOrAStopWhileItIsPreparedSaysWhereItStarts) {
    // Calls made during buffering are kept until the film is ready. The later of two seeks wins,
    // and a stop cancels both the waiting seek and the automatic start.
    Lua(R"lua(
        player:Open(file, false)
        player:Seek(700)
        waitUntil(function() return not player:IsBuffering() end)
        near(player:GetCurrentTimeMs(), 700, 1)
        shows(0, 1, 0)

        player:Open(file, true)
        player:Seek(1e9)
        player:Seek(1200)
        waitUntil(function() return player:IsPlaying() end)
        wait()
        assert(player:GetCurrentTimeMs() >= 1200)
        shows(0, 0, 1)

        player:Open(file, true)
        player:Seek(1200)
        player:Stop()
        waitUntil(function() return not player:IsBuffering() end)
        equal({player:GetCurrentTimeMs(), player:IsPlaying()}, {0, false})
        shows(1, 0, 0)
    )lua");
}

TEST_F(MediaPlayerTest, ATrackChosenWhileItIsPreparedIsTheOneThatPlays) {
    // While the file is being prepared its number of tracks is not yet known, so a wrong index can
    // be turned down only afterwards. Indices count from 0, whereas the ids are strings, here "2"
    // and "3".
    Lua(R"lua(
        player:Open(file, true)
        player:SetAudioTrack(1)
        waitUntil(function() return player:IsPlaying() end)
        equal({player:GetCurrentAudioTrack(), player:GetCurrentAudioTrackId()}, {1, "3"})
        hears{[440] = 0, [880] = 1}

        -- One that the file turns out not to have leaves the first.
        player:Open(file, true)
        player:SetAudioTrack(2)
        waitUntil(function() return player:IsPlaying() end)
        equal(player:GetCurrentAudioTrack(), 0)
        hears{[440] = 1, [880] = 0}
    )lua");
}

TEST_F(MediaPlayerTest, ItsSoundFollowsTrackVolumeAndBalance) {
    // Index 2 does not exist and must leave track 1 playing. With the balance at 1, hears finds
    // nothing while channel 1 still carries the tone, so the sound has moved to one side and has
    // not stopped.
    Lua(R"lua(
        open(file, true)
        equal({player:GetAudioTrackCount(), player:GetCurrentAudioTrack(), player:GetCurrentAudioTrackId()}, {2, 0, "2"})
        player:SetAudioTrack(1)
        player:SetAudioTrack(2)
        player:SetVolume(0.5)
        hears{[440] = 0, [880] = 0.5}
        player:SetBalance(1)
        hears{[880] = 0}
        assert(level(880, 1) > 0.4)
        player:MuteAudio(true)
        wait(5)
        near(level(880, 1), 0, 0.01)
    )lua");
}

TEST_F(MediaPlayerTest, ADestroyedSpeakerGivesWayToTheNextSourceOfItsObject) {
    // The wait lets the destruction take effect before a replacement is made. Both replacements
    // end at volume 0.5, and the seek back to 100 ms must not lose the new speaker.
    Lua(R"lua(
        open(file, true)
        player:SetAudioTrack(1)
        hears{[880] = 1}
        -- One that the player adds for itself, and one that a script adds.
        for _, replace in ipairs{function() player:SetVolume(0.5) end,
                                 function() root:AddComponent(Engine.AudioSource).volume = 0.5 end} do
            Engine.Object.Destroy(root:GetComponent(Engine.AudioSource))
            wait()
            replace()
            hears{[880] = 0.5}
            player:Seek(100)
            hears{[880] = 0.5}
        end
    )lua");
}

TEST_F(MediaPlayerTest, ASpeakerSwitchedOffOrStoppedTakesTheSoundUpAgainWhereTheMovieIs) {
    // Comparing the speaker's time with the film's shows that the sound rejoins the picture and
    // does not go on from where it was cut off. A stopped speaker must start again without being
    // told.
    Lua(R"lua(
        open(file, true)
        player:SetAudioTrack(1)
        hears{[880] = 1}
        local speaker = root:GetComponent(Engine.AudioSource)
        speaker.enabled = false
        hears{[880] = 0}
        speaker.enabled = true
        hears{[880] = 1}
        near(speaker.time * 1000, player:GetCurrentTimeMs(), 30)
        speaker:Stop()
        hears{[880] = 1}
    )lua");
}

// A script can reach the clip of a track through the speaker, and destroy it.
TEST_F(MediaPlayerTest, ADestroyedTrackLeavesTheMoviePlayingInSilence) {
    // Losing one clip must stop neither the clock nor the pictures, nor count as an error. The
    // other track has its own clip and can still be chosen.
    Lua(R"lua(
        open(file, true)
        player:SetAudioTrack(1)
        hears{[880] = 1}
        Engine.Object.Destroy(root:GetComponent(Engine.AudioSource).clip)
        hears{[880] = 0}
        assert(player:IsPlaying() and player:GetCurrentTimeMs() > 150, player:GetCurrentTimeMs())
        shows(1, 0, 0)
        waitSeconds(0.5)
        shows(0, 1, 0)
        player:SetAudioTrack(0)
        hears{[440] = 1}
        waitSeconds(1)
        equal({player:IsFinished(), player:GetLastError()}, {true, Engine.MediaError.None})
    )lua");
}

TEST_F(MediaPlayerTest, ASoundLongerThanItsFileClaimsPlaysToItsEnd) {
    // Two tones of one second in a row. Hearing 880 Hz after 1.8 s proves that playback went on
    // into the second.
    SetGlobal("stream", folder.Write("stream.aac", EncodeAdts({Tone(440, 1), Tone(880, 1, 8000)})));
    Lua(R"lua(
        open(stream, true)
        assert(not player:HasVideo() and player:GetDurationMs() > 1950)
        waitSeconds(1.8)
        hears{[880] = 1}
        waitSeconds(0.5)
        assert(player:IsFinished())
    )lua");
}

TEST_F(MediaPlayerTest, AFileThatClaimsMoreThanItHoldsEndsAndLoopsWhereItsPicturesAndSoundDo) {
    SetGlobal("claiming", folder.Write("claiming.mp4", ClaimingAnHour(folder.Read("film.mp4"))));
    const std::string silent = EncodeMp4({.frameCount = 15, .paint = [](int, int, int) { return Color::white; }});
    SetGlobal("silent", folder.Write("silent.mp4", ClaimingAnHour(silent)));
    // The header claims 3600000 ms, but the film must end between 1.45 and 1.6 s and then report
    // its true length. The silent film comes first, to show that pictures alone can settle the
    // end. With looping on, 1.7 s is 200 ms into the second round.
    Lua(R"lua(
        for _, path in ipairs{silent, claiming} do
            open(path, true)
            waitSeconds(1.45)
            assert(player:IsPlaying())
            waitSeconds(0.15)
            assert(player:IsFinished())
            near(player:GetDurationMs(), 1500, 30)
            equal(player:GetCurrentTimeMs(), player:GetDurationMs())
        end

        player:SetLooping(true)
        player:Play()
        waitSeconds(1.7)
        assert(player:IsPlaying())
        shows(1, 0, 0)
        hears{[440] = 1}
    )lua");
}

TEST_F(MediaPlayerTest, ABadFileIsAnErrorThatTheScriptCanRead) {
    SetGlobal("cut", folder.Write("cut.mp4", folder.Read("film.mp4").substr(0, 500)));
    // A cut file and an absent one must give the same error and must still leave the buffering
    // state, or open would wait for ever. Opening a good file afterwards has to clear the error.
    Lua(R"lua(
        for _, path in ipairs{cut, file .. ".absent"} do
            open(path, true)
            equal({player:GetLastError(), player:CanPlay(), player:HasVideo()}, {Engine.MediaError.CannotOpen, false, false})
        end
        open(file, true)
        equal(player:GetLastError(), Engine.MediaError.None)
    )lua");
    EXPECT_TRUE(TakeError("cannot be played"));
}

}  // namespace
}  // namespace Testing
