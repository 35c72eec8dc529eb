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
        Speaker();
        if (autoPlay) movie.Play();
    }

    /// The audio source of its object, added if there is none. The movie plays through it.
    AudioSource& Speaker() {
        AudioSource& speaker = GetSceneObject().GetOrAddComponent<AudioSource>();
        if (movie.Output() != &speaker) movie.SetOutput(&speaker);
        return speaker;
    }

    Movie movie;

    /// A speaker that has been destroyed gives way to the one that the object has now.
    void Update() override {
        if (!movie.Output() && GetComponent<AudioSource>()) Speaker();
        movie.Step();
    }
    void OnDisable() override { movie.Pause(); }
    void OnDestroy() override { movie.Close(); }
};

}  // namespace Engine
