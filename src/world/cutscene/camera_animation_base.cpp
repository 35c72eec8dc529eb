#include "world/cutscene/camera_animation_base.h"

#include "platform/binding/convert.h"
#include "platform/runtime/time.h"
#include "platform/scene/transform.h"
#include "world/cutscene/playback.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {

std::string RequireText(const ScriptTable& table, std::string_view key) {
    const Value value = table.Get(key);
    if (value.IsNil()) throw Error("the field '{}' is missing", key);
    return value.ToText();
}

}  // namespace

float FrameAdvance() {
    return Time::DeltaTime() * Playback::Get().PlaySpeed;
}

void CameraAnimationBase::Play(float from, bool inPreview) {
    PrepareOnce();
    Begin();
    isPlaying_ = true;
    inPreview_ = inPreview;
    hadPlayTime_ = from;
    if (!targetCamera) return;
    initPos_ = targetCamera->GetTransform().Position();
    initRot_ = targetCamera->GetTransform().EulerAngles();
}

float CameraAnimationBase::Percent() {
    hadPlayTime_ += FrameAdvance();
    const float fraction = hadPlayTime_ / duration;
    if (fraction < 1 && std::isfinite(hadPlayTime_) && duration > 0) return fraction < 0 ? 0 : fraction;
    // Also a move that has no length or less, whose clock would never reach its end, and a clock that a play speed
    // that is not finite took beyond any number, where no later frame brings it back.
    isPlaying_ = false;
    return 1;
}

// A move whose camera has gone, or that never had one, places nothing but keeps its time, so its step ends when due.
void CameraAnimationBase::Update() {
    if (!isPlaying_ || Playback::Get().IsAnimaionPause) return;
    const float fraction = Percent();
    if (!targetCamera) return;
    Place(fraction);
    if (!isPlaying_ && inPreview_) ResetCamera();
}

void CameraAnimationBase::ReadCommonKeys(const ScriptTable& table) {
    strId = RequireText(table, "id");
    bIsStartFade = table.Get<bool>("startFade");
    bIsEndFade = table.Get<bool>("endFade");
    clrStart = table.Get<Color>("clrStart");
    clrEnd = table.Get<Color>("clrEnd");
    fStartDelay = table.Get<float>("startDelay");
    fEndDelay = table.Get<float>("endDelay");
    duration = table.Get<float>("duration");
    strDes = RequireText(table, "des");
}

void CameraAnimationBase::ResetCamera() {
    targetCamera->GetTransform().SetPosition(initPos_);
    targetCamera->GetTransform().SetEulerAngles(initRot_);
}

void CameraAnimationBase::PrepareOnce() {
    if (!std::exchange(isPrepared_, true)) Prepare();
}

}  // namespace Velk::Cutscene
