/*
 * Gives the scripts their members of the media player, and registers the control for video
 * playback. The members are thin: playback and facts about the film come from the player's
 * `movie`, while volume, muting and balance go to its speaker. `BindVideoControls` is the way in;
 * it registers the control's class and then hands the player's builder to the two declaring
 * functions, one for control and one for information.
 */
#include "media/video/bindings.h"

#include "media/video/video_player_control.h"
#include "platform/binding/registry.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/video/media_player.h"

namespace Velk {

using namespace Engine;

/// What the scripts ask of a media player, as members of it. Times are in milliseconds.
namespace MediaPlayerExtensionMethods {
namespace {

using Player = MediaPlayer&;

// Multiplies in double and narrows last, so 1.5 seconds give 1500. A float holds each whole
// millisecond up to 16,777,216, about 4.6 hours; beyond that the results grow coarser.
float Milliseconds(double seconds) {
    return static_cast<float>(seconds * 1000);
}

// Makes the test for one state. The state is captured by value, because the callable is used long
// after this function has returned.
auto IsIn(Movie::State state) {
    return [state](Player self) { return self.movie.GetState() == state; };
}

/// Empty without sound.
std::string GetCurrentAudioTrackId(Player self) {
    // `AudioTrack` is a position in this list, not an id: with ids 3 and 7, track 1 gives "7". The
    // test for an empty list must come before the indexing.
    const std::vector<int>& ids = self.movie.Info().audioTrackIds;
    return ids.empty() ? "" : std::to_string(ids[self.movie.AudioTrack()]);
}

// `IsPlaying`, `IsPaused`, `IsFinished` and `IsBuffering` each compare the movie's one current
// state, and `IsBuffering` stands for `Preparing`. `CanPlay` and `IsSeeking` do not go by that
// comparison but ask the movie separately.
void DeclareControl(ClassBuilder<MediaPlayer>& player) {
    player.Method("GetCurrentTimeMs", [](Player self) { return Milliseconds(self.movie.Time()); })
        .Method("GetCurrentAudioTrack", [](Player self) { return self.movie.AudioTrack(); })
        .Method("SetAudioTrack", [](Player self, int track) { self.movie.SetAudioTrack(track); })
        .Method("GetLastError", [](Player self) { return self.movie.LastFailure(); })
        .Method("GetVolume", [](Player self) { return self.Speaker().Volume(); })
        .Method("SetVolume", [](Player self, float volume) { self.Speaker().SetVolume(volume); })
        .Method("IsLooping", [](Player self) { return self.movie.looping; })
        .Method("CanPlay", [](Player self) { return self.movie.IsPrepared(); })
        .Method("IsPlaying", IsIn(Movie::State::Playing))
        .Method("IsSeeking", [](Player self) { return self.movie.IsSeeking(); })
        .Method("IsFinished", IsIn(Movie::State::Finished))
        .Method("IsPaused", IsIn(Movie::State::Paused))
        .Method("IsBuffering", IsIn(Movie::State::Preparing))
        .Method("MuteAudio", [](Player self, bool mute) { self.Speaker().SetMuted(mute); })
        .Method("GetPlaybackRate", [](Player self) { return self.movie.Speed(); })
        .Method("IsMuted", [](Player self) { return self.Speaker().IsMuted(); })
        .Method("GetBalance", [](Player self) { return self.Speaker().Balance(); })
        .Method("SetBalance", [](Player self, float balance) { self.Speaker().SetBalance(balance); });
}

// There is no separate flag for picture or sound: a width above 0 counts as video, and a list of
// track ids that is not empty as audio. `HasAudio`, the track count and the current id thus rest
// on the same list and agree with one another.
void DeclareInformation(ClassBuilder<MediaPlayer>& player) {
    player.Method("GetDurationMs", [](Player self) { return Milliseconds(self.movie.Info().seconds); })
        .Method("GetVideoWidth", [](Player self) { return self.movie.Info().width; })
        .Method("GetVideoHeight", [](Player self) { return self.movie.Info().height; })
        .Method("GetVideoFrameRate", [](Player self) { return self.movie.Info().frameRate; })
        .Method("GetVideoDisplayRate", [](Player self) { return self.movie.DisplayRate(); })
        .Method("HasVideo", [](Player self) { return self.movie.Info().width > 0; })
        .Method("HasAudio", [](Player self) { return !self.movie.Info().audioTrackIds.empty(); })
        .Method("GetAudioTrackCount",
                [](Player self) { return static_cast<int>(self.movie.Info().audioTrackIds.size()); })
        .Method("GetCurrentAudioTrackId", &GetCurrentAudioTrackId);
}

}  // namespace
}  // namespace MediaPlayerExtensionMethods

void BindVideoControls(Registry& registry) {
    // The quoted names are what the members go by outside C++, so they have to stay the same when
    // a C++ member is renamed.
    registry.Class<VideoPlayerControl, Component>("Velk.VideoPlayerControl", kContent)
        .Field("graphicRaycaster", &VideoPlayerControl::graphicRaycaster, kContent)
        .Message("PlayOP", &VideoPlayerControl::PlayOP)
        .Message("OnBtnShowSkipClick", &VideoPlayerControl::OnBtnShowSkipClick)
        .Message("OnBtnSkipClick", &VideoPlayerControl::OnBtnSkipClick);

    // Adds to the media player's class from here, so the player itself needs no knowledge of these
    // script members.
    registry.Extend<MediaPlayer>()
        .With(MediaPlayerExtensionMethods::DeclareControl)
        .With(MediaPlayerExtensionMethods::DeclareInformation);
}

}  // namespace Velk
