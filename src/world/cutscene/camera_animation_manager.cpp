/*
 * Plays camera moves one after another, with shakes running beside them. Each request builds a
 * move on a scene object of its own and puts it in `queue_`; `Update` ends the step in `current_`
 * once its move is done and starts the next in the same frame. The moves place the camera in their
 * own `Update`, and the shake adds its swing in `LateUpdate`, on top of that place. Both follow
 * the pause and the play speed held in `Playback`.
 */
#include "world/cutscene/camera_animation_manager.h"

#include "core/logging/clogger.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "world/cameras/screen_cover.h"
#include "world/cutscene/camera_closeup.h"
#include "world/cutscene/camera_cut.h"
#include "world/cutscene/camera_roam.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {

// In degrees from the camera's right: within 60 of right, or within 60 of left (180), so a swing
// is never close to vertical.
float RandomSwingAngle() {
    return Random::Range(0, 2) == 1 ? Random::Range(-60.0f, 60.0f) : Random::Range(120.0f, 240.0f);
}

// The clamp matters because a move's fade alpha leaves the range 0 to 1: three seconds into a
// move, the base's start fade gives 1 - 3 = -2, which becomes 0 and draws nothing.
void DrawFade(Color color, float alpha) {
    CoverScreen(color.WithAlpha(color.a * Math::Clamp01(alpha)));
}

}  // namespace

void CameraAnimationManager::RoamCamera(const ScriptTable& roam, Callback<> eve, float startTime) {
    auto& move = SceneObject::New("camera_roam").AddComponent<CameraRoam>();
    move.Init(roam);
    Enqueue({move, "movecamera", startTime, std::move(eve)});
}

void CameraAnimationManager::CloseUpCamera(Transform& subject, const ScriptTable& closeUp, Callback<> eve,
                                           float startTime) {
    // Without a table nothing is queued, and `eve` is not called.
    if (!closeUp) return;
    auto& move = SceneObject::New(subject.Name() + "_closeup").AddComponent<CameraCloseup>();
    move.SetParent(&subject);
    move.Init(closeUp);
    Enqueue({move, "closeup", startTime, std::move(eve)});
}

void CameraAnimationManager::CutCameraEuler(float cutTime, std::vector<Vector3> pos, const std::vector<Vector3>& euler,
                                            bool fadeInOut, Callback<> eve, float startTime) {
    // Checked before the scene object is made, so a refusal leaves nothing behind. Surplus angles
    // are ignored.
    if (euler.size() < pos.size()) throw Error("{} positions need as many angles, not {}", pos.size(), euler.size());
    auto& move = SceneObject::New("camera_cut").AddComponent<CameraCut>();
    for (size_t i = 0; i < pos.size(); ++i) move.lookList.push_back(Quaternion::Euler(euler[i]));
    // Moved only after the loop above, which counts by `pos`.
    move.posList = std::move(pos);
    move.cutTime = cutTime;
    move.bIsStartFade = move.bIsEndFade = fadeInOut;
    Enqueue({move, "cutcamera", startTime, std::move(eve)});
}

void CameraAnimationManager::Enqueue(CameraStep step) {
    // The moves use the camera on this component's own object, whereas the shake swings the main
    // camera.
    step.animation->SetTargetCamera(GetComponent<Camera>());
    queue_.push_back(std::move(step));
}

void CameraAnimationManager::Update() {
    // A move that other code has destroyed counts as finished, or the queue would never go on.
    if (current_ && (!current_->animation || current_->animation->IsDone())) Guard([this] { StopCurrent(false); });
    // The end event run just above may have destroyed this component, hence `IsAlive`.
    if (!current_ && !queue_.empty() && IsAlive()) StartNextStep();
}

void CameraAnimationManager::StartNextStep() {
    current_ = std::move(queue_.front());
    queue_.pop_front();
    Playback::Get().IsPlayingAnimaion = true;
    CameraAnimationBase* move = current_->animation.Get();
    // The move was destroyed while it waited. The step stays current, and the next `Update`
    // finishes it, end event included.
    if (!move) return;
    startFade_ = move->bIsStartFade ? std::optional(move->clrStart) : std::nullopt;
    endFade_ = move->bIsEndFade ? std::optional(move->clrEnd) : std::nullopt;
    move->Play(current_->fStartTime, false);
}

void CameraAnimationManager::StopCurrent(bool force) {
    // A blank step stays current during the end event, which may well call this again.
    if (!current_ || current_->animationName.empty()) return;
    // Leaves `current_` set but blank. An empty name thus marks a step that is being ended, which
    // is why queued steps need a name.
    const CameraStep step = std::exchange(*current_, {});
    Framework::CLogger::Log(step.animationName);
    if (step.animation) {
        step.animation->Stop();
        Destroy(&step.animation->GetSceneObject());
    }
    try {
        if (!force) step.triggerEvent();
    } catch (const Error&) {
        // Without this, a handler that raises would leave the blank step current: `StopCurrent`
        // returns early for it, so the queue would never go on.
        ClearStep();
        throw;
    }
    ClearStep();
}

void CameraAnimationManager::ClearStep() {
    current_.reset();
    ExitPlayingAnimaion();
}

// Calls no end event, neither for the current step, nor for those queued, nor for the shake.
void CameraAnimationManager::StopAll() {
    StopCurrent(true);
    queue_.clear();
    shake_.reset();
    ExitPlayingAnimaion();
    PauseAnimation(false);
}

std::optional<std::string> CameraAnimationManager::CurrentAnimation() const {
    // During an end event this is an empty string, not nothing, as the step is then blank.
    return current_ ? std::optional(current_->animationName) : std::nullopt;
}

void CameraAnimationManager::OnGUI() {
    // With the playing flag down no fade is drawn, though the move itself goes on.
    if (!Playback::Get().IsPlayingAnimaion || !current_ || !current_->animation) return;
    if (startFade_) DrawFade(*startFade_, current_->animation->StartFadeAlpha());
    if (endFade_) DrawFade(*endFade_, current_->animation->EndFadeAlpha());
}

// The swings add to the camera's place, so one swing that is no number would leave the camera there for good. A time
// below zero never runs out: such a shake swings until StopAll.
void CameraAnimationManager::PlayShake(float remainTime, float rate, float amplitude, Callback<> eve) {
    if (std::isnan(remainTime) || !std::isfinite(rate) || !std::isfinite(amplitude))
        throw Error("a shake of {} seconds, {} swings a second and {} units cannot be played", remainTime, rate,
                    amplitude);
    // Such a shake is dropped without calling `eve`, and one already running goes on.
    if (remainTime == 0 || amplitude == 0) return;
    // Replaces a running shake, whose handler is then never called. A rate of 4 gives swings of
    // 0.25 seconds; a rate of 0 gives an endless swing that stays at its start, so the camera is
    // still until the time is up.
    shake_ = Shake{remainTime, 1 / rate, amplitude, std::move(eve), RandomSwingAngle()};
}

void CameraAnimationManager::LateUpdate() {
    if (!Playback::Get().IsAnimaionPause) Shacking();
}

void CameraAnimationManager::Shacking() {
    if (!shake_) return;
    shake_->played += FrameAdvance();
    // Off before its handler runs, which may start the next shake. A play speed that is not finite takes the clock
    // beyond any number for good, and the swings would take the camera there too.
    if (!std::isfinite(shake_->played) || shake_->played / shake_->duration > 1)
        return std::exchange(shake_, std::nullopt)->onEnd();

    shake_->swingTime += FrameAdvance();
    const float phase = shake_->swingTime / shake_->period;
    // A finished swing spends this frame on choosing a new direction, and the time beyond its end
    // is dropped. With swings of 0.25 seconds and frames of 0.02, that is the 13th frame, at 0.26.
    if (phase >= 1) {
        shake_->angle = RandomSwingAngle();
        shake_->swingTime = 0;
    } else if (const Camera* camera = Camera::Main()) {
        const Vector3 direction = Quaternion::AngleAxis(shake_->angle, Vector3::forward) * Vector3::right;
        // The sine moves the camera out in the first half of a swing and back in the second: by
        // the full amplitude one way at a phase of 0.25, and the other way at 0.75.
        camera->GetTransform().Translate(direction * std::sin(2 * Math::kPi * phase) * shake_->amplitude);
    }
}

}  // namespace Velk::Cutscene
