/*
 * Registers both video components and the failure codes of a movie. The playback methods of
 * MediaPlayer act directly on its movie, except for Open, which goes through the component so that
 * the audio source is set up too.
 */
#include "platform/video/bindings.h"

#include "platform/binding/registry.h"
#include "platform/render/texture_2d.h"
#include "platform/video/media_player.h"
#include "platform/video/video_player.h"

namespace Engine {

void BindVideo(Registry& registry) {
    registry.Class<VideoPlayer, Component>("Engine.VideoPlayer", kContent)
        .Field("sortingOrder", &VideoPlayer::sortingOrder, kContent);

    using enum Movie::Failure;
    registry.Enum<Movie::Failure>("Engine.MediaError",
                                  {{"None", None}, {"CannotOpen", CannotOpen}, {"CannotDecode", CannotDecode}});
    // Open plays at once unless told otherwise. Seek takes milliseconds while the movie counts
    // seconds, so 1500 becomes 1.5. Playback rates are clamped by the movie to between 0.25 and 4,
    // and the texture is null until a first picture is shown.
    registry.Class<MediaPlayer, Component>("Engine.MediaPlayer")
        .Method("Open", &MediaPlayer::Open, Defaults(true))
        .Method("Close", [](MediaPlayer& self) { self.movie.Close(); })
        .Method("Play", [](MediaPlayer& self) { self.movie.Play(); })
        .Method("Pause", [](MediaPlayer& self) { self.movie.Pause(); })
        .Method("Stop", [](MediaPlayer& self) { self.movie.Stop(); })
        .Method("Seek", [](MediaPlayer& self, double milliseconds) { self.movie.Seek(milliseconds / 1000); })
        .Method("SetLooping", [](MediaPlayer& self, bool looping) { self.movie.looping = looping; })
        .Method("SetPlaybackRate", [](MediaPlayer& self, float rate) { self.movie.SetSpeed(rate); })
        .ReadOnly("texture", [](MediaPlayer& self) { return self.movie.Picture(); });
}

}  // namespace Engine
