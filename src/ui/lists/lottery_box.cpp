/*
 * Rolls a few reused children downwards and brings a chosen item to rest at y = 0. StartRotate
 * hands out the first items; from then on Update picks each frame's speed from the state and the
 * clock, and Move shifts the children, lifts those that have left the box and renews their items.
 * StopRotate leads into the stop curve, after which Creep keeps a constant speed until the target
 * can land exactly. The order of siblings is the order of arrival, and lastSpriteIndex_ is the
 * item on the first of them.
 */
#include "ui/lists/lottery_box.h"

#include "platform/runtime/time.h"

namespace Velk {

using namespace Engine;

namespace {

void SetY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

void UILotteryBox::OnEnable() {
    constexpr int kMostChildren = 64;
    // Enabling drops a spin that was under way without calling its stop callback.
    stopCallback = updateChildFunc_ = {};
    state_ = State::Stop;
    Transform& reel = GetTransform();
    if (reel.ChildCount() == 0 || maxShowedChildCount < 1 || maxShowedChildCount > kMostChildren) return;

    for (int i = maxShowedChildCount; i < reel.ChildCount(); ++i) Destroy(&Child(i).GetSceneObject());
    for (int i = reel.ChildCount(); i < maxShowedChildCount; ++i) Instantiate(Child(0).GetSceneObject(), &reel);
    for (int i = 0; i < maxShowedChildCount; ++i)
        SetY(Child(i), static_cast<float>(i) * (Child(0).LocalRect().height + spacing));
}

int UILotteryBox::Item(int64_t index) const {
    // The remainder of a negative number is negative, hence the second round: with 5 items, -1
    // gives 4 and 7 gives 2.
    return static_cast<int>(lotteryCount_ > 0 ? (index % lotteryCount_ + lotteryCount_) % lotteryCount_ : index);
}

void UILotteryBox::StartRotate(int lotteryCount, ScriptFunction updateChildFunc) {
    lotteryCount_ = lotteryCount;
    updateChildFunc_ = std::move(updateChildFunc);
    Debug::Log(fmt::format("lotteryCount:{0}   updateChildFunc:{1}   childCount:{2}", lotteryCount,
                           ToValue(updateChildFunc_).ToText(), GetTransform().ChildCount()));
    if (IsComplete()) state_ = State::Start;
    usedTimes_ = 0;
    lastSpriteIndex_ = -1;
    // The first child starts one item back: with 5 items it shows 4 and the next child shows 0.
    for (int i = 0; i < GetTransform().ChildCount(); ++i) updateChildFunc_(Child(i).GetSceneObject(), Item(i - 1));
}

void UILotteryBox::StopRotate(ScriptFunction onStop, int targetSpriteIndex) {
    if (IsComplete() && (targetSpriteIndex < 0 || targetSpriteIndex >= lotteryCount_))
        throw Error("the reel has no item {}", targetSpriteIndex);
    stopCallback = std::move(onStop);
    if (!IsComplete()) return Stop();
    targetSpriteIndex_ = targetSpriteIndex;
    state_ = State::WaitStop;
    Debug::Log(fmt::format("targetSpriteIndex:{0}", targetSpriteIndex));
    // Turns the clock back if too little time is left for the whole stop curve: with a minimum of
    // 2 s and a curve of 0.5 s it stands at 1.5 s at most.
    usedTimes_ = std::min(usedTimes_, minRotateTime - StopDuration());
}

void UILotteryBox::Update() {
    if (state_ == State::Stop) return;
    const float deltaTime = Time::DeltaTime();
    usedTimes_ += deltaTime;
    if (state_ == State::Start) return Move(deltaTime * startCurve.Evaluate(usedTimes_));
    if (usedTimes_ >= minRotateTime) return Creep(deltaTime * stopMinSpeed);
    Move(deltaTime * stopCurve.Evaluate(std::max(0.0f, usedTimes_ - (minRotateTime - StopDuration()))));
}

void UILotteryBox::Creep(float distance) {
    const float left = Child(0).AnchoredPosition().y;
    // Lands only when the target is on the first child and this frame's distance would reach y =
    // 0; moving by exactly what is left avoids an overshoot.
    if (lastSpriteIndex_ != targetSpriteIndex_ || left < 0 || left > distance) return Move(distance);
    Move(left);
    Stop();
}

// The first child is always the one on its way to the rest position.
void UILotteryBox::Move(float distance) {
    std::vector<Handle<RectTransform>> children;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) children.emplace_back(Child(i));
    const float height = Child(0).LocalRect().height, lap = static_cast<float>(children.size()) * (height + spacing);
    const float exit = -(GetRectTransform().LocalRect().height + height) / 2;
    std::vector<float> before;
    for (const auto& child : children) SetY(*child, before.emplace_back(child->AnchoredPosition().y) - distance);

    // One child can leave as the other passes. Leaving comes first, so that the pass has the last word on what it
    // shows.
    for (const auto& child : children) {
        if (!child || child->AnchoredPosition().y >= exit || lap <= 0) continue;
        const float y = child->AnchoredPosition().y;
        // Lifts by whole laps, so the spacing survives a long frame: with an exit at -100 and a
        // lap of 200, -130 becomes 70 and -450 becomes -50.
        SetY(*child, y + std::ceil((exit - y) / lap) * lap);
        updateChildFunc_(child->GetSceneObject(), Item(int64_t{lastSpriteIndex_} + 1));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        // A child that lands exactly on 0 has not passed yet; it does so with the next move, which
        // starts from 0.
        if (before[i] < 0 || before[i] >= distance) continue;
        children[i]->SetAsLastSibling();
        lastSpriteIndex_ = Item(int64_t{lastSpriteIndex_} + 1);
        updateChildFunc_(children[(i + 1) % children.size()]->GetSceneObject(), lastSpriteIndex_);
    }
}

void UILotteryBox::Stop() {
    state_ = State::Stop;
    // The callback is taken out before it runs, so it may start another spin and set a new one.
    std::exchange(stopCallback, {})();
}

}  // namespace Velk
