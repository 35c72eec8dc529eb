#pragma once

#include <deque>
#include <optional>

#include "platform/binding/callback.h"
#include "world/cutscene/camera_animation_base.h"
#include "world/cutscene/playback.h"

namespace Velk::Cutscene {

/// Plays queued moves of its object's camera one after another, draws their fades, and shakes the main camera.
class CameraAnimationManager final : public Engine::Component {
public:
    // Each makes a scene object for its move and queues it, to start at `startTime` seconds of its clock. `eve` is
    // called when the step ends.
    void RoamCamera(const Engine::ScriptTable& roam, Engine::Callback<> eve, float startTime);
    /// Does nothing without a table.
    void CloseUpCamera(Engine::Transform& subject, const Engine::ScriptTable& closeUp, Engine::Callback<> eve,
                       float startTime);
    void CutCameraEuler(float cutTime, std::vector<Engine::Vector3> pos, const std::vector<Engine::Vector3>& euler,
                        bool fadeInOut, Engine::Callback<> eve, float startTime);

    /// Swings the main camera `rate` times a second, mostly sideways, on top of whatever else moves it. A time
    /// below zero swings until StopAll. Raises, changing nothing, for a time that is no number, or a rate or amplitude
    /// that is not finite.
    void PlayShake(float remainTime, float rate, float amplitude, Engine::Callback<> eve);
    /// One frame of the shake, if there is one.
    void Shacking();

    void PauseAnimation(bool pause) { Playback::Get().IsAnimaionPause = pause; }
    void SetPlaySpeed(float speed) { Playback::Get().PlaySpeed = speed; }
    /// With `force`, the step's end event is not called.
    void StopCurrent(bool force);
    /// Ends the step, the queue, the shake and the pause, without any event. The objects of waiting steps stay.
    void StopAll();
    void ExitPlayingAnimaion() { Playback::Get().IsPlayingAnimaion = false; }
    /// The current step's name, which is empty during its end event.
    std::optional<std::string> CurrentAnimation() const;

    void Start() override { ExitPlayingAnimaion(); }
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;

private:
    struct CameraStep {
        Engine::Handle<CameraAnimationBase> animation;
        std::string animationName;
        float fStartTime = 0;
        Engine::Callback<> triggerEvent;
    };

    struct Shake {
        float duration, period, amplitude;
        Engine::Callback<> onEnd;
        float angle;  ///< Of this swing, in the screen's plane.
        float played = 0, swingTime = 0;
    };

    void Enqueue(CameraStep step);
    void StartNextStep();
    void ClearStep();

    std::deque<CameraStep> queue_;
    std::optional<CameraStep> current_;
    std::optional<Engine::Color> startFade_, endFade_;  ///< As they were when the step started.
    std::optional<Shake> shake_;
};

}  // namespace Velk::Cutscene
