/*
 * Shows a value against a total by resizing a mask, and can drive it by a timer. Awake finds the
 * children and measures the full length, on which SetCurProgress relies. The timer adds the frame
 * time in Update, passes the sum to SetCurProgress and, once full, rewinds or pauses and calls
 * finishEntry.
 */
#include "ui/effects/progress_bars.h"

#include "core/scene/scene_object_util.h"
#include "platform/runtime/time.h"
#include "platform/text/numbers.h"

namespace Framework {

using namespace Engine;

void UIMaskProgressBar::Awake() {
    barText_ = SceneObjectUtil::FindChildComponent<Text>(GetSceneObject(), "BarText");
    const auto* image = Cast<RectTransform>(GetTransform().Find("BarMask/BarImage"));
    if (!image) return;
    barMaskRect_ = image->ParentRect();
    const Vector2 size = image->LocalRect().Size();
    // The bar runs along the longer side of its image; a square one runs along axis 1.
    axis_ = size.x > size.y ? 0 : 1;
    barTotalSize_ = size[axis_];
}

void UIMaskProgressBar::SetCurProgress(float curValue) {
    if (!barMaskRect_) throw Error("the bar '{}' has never been active, or has no BarMask/BarImage", Name());
    const float share = totalValue_ == 0 ? 0 : curValue / totalValue_;
    // The comparison also turns a NaN into 0. A value of 30 out of 120 gives 0.25, a quarter of
    // the full length; the label still shows the value unclamped.
    percent_ = share > 0 ? Math::Clamp01(share) : 0;
    barMaskRect_->SetSize(axis_, percent_ * barTotalSize_);
    if (barText_) barText_->SetText(textPrefix_ + Numbers::ToText(curValue) + "/" + Numbers::ToText(totalValue_));
}

void UITimerProgressBar::StartTime(float duration, float curTime, bool increase, bool repeat) {
    // The total is needed twice: `totalTime_` caps the clock, and the base divides by its own
    // copy.
    SetTotalProgress(totalTime_ = duration);
    curTime_ = curTime;
    increase_ = increase;
    repeat_ = repeat;
    paused_ = false;
}

float UITimerProgressBar::GetPercent() const {
    return increase_ ? UIMaskProgressBar::GetPercent() : 1 - UIMaskProgressBar::GetPercent();
}

void UITimerProgressBar::Update() {
    if (paused_) return;
    // The cap makes the share exactly 1 at the end, which the check below waits for. Time beyond
    // the end is dropped, not carried into the next round.
    curTime_ = std::min(curTime_ + Time::DeltaTime(), totalTime_);
    SetCurProgress(curTime_);
    if (UIMaskProgressBar::GetPercent() < 1) return;
    // Before the handler, which may start the timer anew.
    repeat_ ? Reset() : PauseTime();
    finishEntry();
}

}  // namespace Framework
