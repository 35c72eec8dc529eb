#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "platform/video/movie.h"

namespace Engine {

/// The scripts' video player. Its picture is a texture, for a raw image or a material. Switching it off pauses it.
class MediaPlayer : public Component {
public:
    void Open(std::string address, bool autoPlay) {
        movie.Open(std::move(address));
        movie.SetOutput(&Speaker());
        if (autoPlay) movie.Play();
    }

    /// The audio source of its object, added if there is none.
    AudioSource& Speaker() { return GetSceneObject().GetOrAddComponent<AudioSource>(); }

    Movie movie;

protected:
    void Update() override { movie.Step(); }
    void OnDisable() override { movie.Pause(); }
    void OnDestroy() override { movie.Close(); }
};

}  // namespace Engine
