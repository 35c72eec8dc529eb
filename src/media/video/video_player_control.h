#pragma once

#include "platform/scene/component.h"

namespace Engine {
class Button;
class GraphicRaycaster;
class VideoPlayer;
}  // namespace Engine

namespace Velk {

/// Plays the opening video on the video player and the audio source of its object. When that has ended, is skipped or
/// is not prepared in time, it starts the game, once, and destroys its object. It does nothing before PlayOP.
class VideoPlayerControl : public Engine::Component {
public:
    void PlayOP();
    void OnBtnShowSkipClick();
    void OnBtnSkipClick();

    /// Enabled by PlayOP.
    Engine::Handle<Engine::GraphicRaycaster> graphicRaycaster;

protected:
    void OnApplicationPause(bool paused) override;

private:
    void BindButtons();
    void SetUpPlayer();
    void PrepareCompleted();
    void OnFinish();
    Engine::Routine WatchPreparation();
    Engine::Routine WatchEnd(float length);
    void StopWaitPrepareCo() { StopRoutine(waitPrepareVideo_); }
    void StopWaitFinishCo() { StopRoutine(waitFinishVideo_); }

    Engine::Handle<Engine::Button> btnShowSkip_, btnSkip_;
    Engine::Handle<Engine::VideoPlayer> videoPlayer_;
    bool hadFinish_ = false;
    Engine::RoutineId waitPrepareVideo_{}, waitFinishVideo_{};
};

}  // namespace Velk
