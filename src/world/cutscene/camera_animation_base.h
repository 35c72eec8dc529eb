#pragma once

#include <string>

#include "platform/render/camera.h"
#include "platform/script/script_ref.h"

namespace Velk::Cutscene {

enum class CameraAnimationType { CAT_ROAM, CAT_CLOSE, CAT_BASE };

/// What a cutscene's clocks gain in this frame, in seconds.
float FrameAdvance();

/// A camera move: while it plays, and playback is not paused, it places its camera once a frame by its clock.
class CameraAnimationBase : public Engine::Component {
public:
    /// Starts the clock at `from` seconds.
    void Play(float from, bool inPreview);
    void Stop() { isPlaying_ = false; }
    bool IsDone() const { return !isPlaying_; }
    /// The fraction played. Every call advances the clock by a frame, and ends the move if that takes it to its end.
    float Percent();
    /// How much of each fade shows; none at 0 or less. They take the first and the last second of the clock.
    virtual float StartFadeAlpha() { return 1 - hadPlayTime_; }
    virtual float EndFadeAlpha() { return 1 - (duration - hadPlayTime_); }
    void SetTargetCamera(Engine::Camera* camera) { targetCamera = camera; }
    /// Previews the move at `currEditTime`, unless it is playing.
    virtual void DrawGizmo() = 0;

    void Start() override { PrepareOnce(); }
    void Update() override;

    Engine::Handle<Engine::Camera> targetCamera;
    float duration = 1;
    bool bIsStartFade = false, bIsEndFade = false;
    Engine::Color clrStart = Engine::Color::black, clrEnd = Engine::Color::black;
    float currEditTime = 0;  ///< A fraction of the move.

    // Kept for the scripts.
    CameraAnimationType TYPE = CameraAnimationType::CAT_BASE;
    std::string strId, strDes;
    float startTime = 0, fStartDelay = 0, fEndDelay = 0;

protected:
    /// Raises for a key that is missing or of the wrong type.
    void ReadCommonKeys(const Engine::ScriptTable& table);
    /// Completes what the move was given. It runs once: in the first frame, or when the move is played before that.
    virtual void Prepare() {}
    virtual void Begin() {}
    virtual void Place(float fraction) = 0;
    /// After a preview that has played to its end: puts the camera back.
    virtual void ResetCamera();

private:
    void PrepareOnce();

    float hadPlayTime_ = 0;
    bool isPrepared_ = false, isPlaying_ = false, inPreview_ = false;
    Engine::Vector3 initPos_, initRot_;
};

}  // namespace Velk::Cutscene
