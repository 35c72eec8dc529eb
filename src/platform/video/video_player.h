#pragma once

#include "platform/binding/callback.h"
#include "platform/render/batch_source.h"
#include "platform/scene/component.h"
#include "platform/video/movie.h"

namespace Engine {

/// Shows a video over all cameras, as large as fits the screen, with black beside it.
class VideoPlayer : public Component, private BatchSource {
public:
    /// Opens `url`; `prepared` follows in a later frame, and never for a bad file.
    void Prepare() { movie_.Open(url); }
    bool IsPrepared() const { return movie_.IsPrepared(); }
    /// Prepares first, if that is still to do.
    void Play();
    void Pause() { movie_.Pause(); }
    /// Takes the picture off the screen and lets go of the file.
    void Stop() { movie_.Close(); }

    int FrameCount() const { return movie_.Info().frameCount; }
    float FrameRate() const { return movie_.Info().frameRate; }
    /// The source plays the first audio track, and starts, pauses and stops with the video.
    void SetAudioTarget(AudioSource* source) { movie_.SetOutput(source); }

    std::string url;
    /// Among the overlay canvases.
    int sortingOrder = -1;
    CallbackList<> prepared, ended;

    void OnEnable() override { StartDrawing(); }
    void Update() override;
    void OnDisable() override;

private:
    BatchPlacement Placement() const override { return {.sortingOrder = sortingOrder}; }
    void DrawBatches(Painter& painter) override;

    Movie movie_;
    BatchBuffer quads_;
};

}  // namespace Engine
