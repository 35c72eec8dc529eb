#pragma once

#include "platform/binding/callback.h"
#include "platform/ui/graphics/text.h"

namespace Framework {

/// A bar made of a child "BarMask", which is resized over its child "BarImage", and an optional label "BarText".
class UIMaskProgressBar : public Engine::Component {
public:
    /// These two show at the next SetCurProgress.
    void SetTextPrefix(std::string prefix) { textPrefix_ = std::move(prefix); }
    void SetTotalProgress(float totalValue) { totalValue_ = totalValue; }
    /// Raises for a bar that has never been active or lacks its children.
    void SetCurProgress(float curValue);
    virtual float GetPercent() const { return percent_; }

    void Awake() override;

private:
    Engine::Handle<Engine::RectTransform> barMaskRect_;
    Engine::Handle<Engine::Text> barText_;
    std::string textPrefix_;
    int axis_ = 0;
    float barTotalSize_ = 0, percent_ = 0, totalValue_ = 0;
};

/// A bar that fills in game time. One of no duration never finishes.
class UITimerProgressBar final : public UIMaskProgressBar {
public:
    /// Without `increase` GetPercent counts down; the bar grows either way.
    void StartTime(float duration, float curTime, bool increase, bool repeat);
    void StopTime() { PauseTime(), Reset(); }
    void PauseTime() { paused_ = true; }
    void ResumeTime() { paused_ = false; }
    void Reset() { curTime_ = 0; }
    float GetPercent() const override;

    void Update() override;

    Engine::HandlerSlot<> finishEntry;

private:
    float curTime_ = 0, totalTime_ = 1;
    bool increase_ = true, repeat_ = false, paused_ = true;
};

}  // namespace Framework
