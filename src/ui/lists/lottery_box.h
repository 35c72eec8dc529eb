#pragma once

#include "platform/binding/convert.h"
#include "platform/math/animation_curve.h"
#include "platform/ui/rects/ui_component.h"

namespace Velk {

/// A slot machine's reel: two children roll down through its box, and y = 0 is where one comes to rest.
class UILotteryBox final : public Engine::UiComponent {
public:
    /// `updateChildFunc` gets (child, item) whenever a child is to show another item.
    void StartRotate(int lotteryCount, Engine::ScriptFunction updateChildFunc);
    /// Slows down, creeps on to the item, and calls `onStop` once. Raises for an item that is not on the reel.
    void StopRotate(Engine::ScriptFunction onStop, int targetSpriteIndex);

    void OnEnable() override;
    void Update() override;

    Engine::ScriptFunction stopCallback;
    int maxShowedChildCount = 2;
    Engine::AnimationCurve startCurve, stopCurve;  ///< Speed over time.
    float minRotateTime = 2;
    float spacing = 0;
    float stopMinSpeed = 1;

private:
    enum class State { Start = 1, WaitStop = 2, Stop = 3 };

    bool IsComplete() const { return maxShowedChildCount > 0 && GetTransform().ChildCount() == maxShowedChildCount; }
    Engine::RectTransform& Child(int index) const {
        return Engine::RectTransform::Of(GetTransform().GetChild(index).GetSceneObject());
    }
    float StopDuration() const {
        return stopCurve.Keys().empty() ? 0 : stopCurve.EndTime() - stopCurve.Keys().front().time;
    }
    int Item(int64_t index) const;
    void Creep(float distance);
    void Move(float distance);
    void Stop();

    Engine::ScriptFunction updateChildFunc_;
    State state_ = State::Stop;
    float usedTimes_ = 0;
    int lotteryCount_ = 0, lastSpriteIndex_ = -1, targetSpriteIndex_ = 0;
};

}  // namespace Velk
