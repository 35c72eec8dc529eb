/*
 * Holds small UI components that work independently of each other: a fade, an ordering of
 * children, a polygon hit test, an immediate size query, a sprite lookup and a sprite animation.
 * The fade runs as a routine that Play restarts, while the ordering and the animation do their
 * work in Update. The others compute their answer when asked and keep no state between calls.
 */
#include "ui/effects/small_graphics.h"

#include <algorithm>
#include <unordered_set>

#include "platform/runtime/time.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/rects/polygon_collider_2d.h"
#include "platform/ui/rects/screen_space.h"

using namespace Engine;

namespace Velk {

void UIFadeInOut::OnEnable() {
    if (playOnEnable) Play();
}

// Each graphic is looked for among those held by its address, so that a panel of many takes a time that grows with
// their number: those held are all alive, so no two share an address.
void UIFadeInOut::Play() {
    // Two fades running at once would both write the same alphas.
    StopAllRoutines();
    std::erase(cacheGraphics_, nullptr);
    std::unordered_set<const Graphic*> held;
    for (const Handle<Graphic>& graphic : cacheGraphics_) held.insert(graphic.Get());
    for (Graphic* graphic : GetSceneObject().GetComponentsInChildren<Graphic>()) {
        // The cache only gains members here, so a graphic found by an earlier Play is still faded
        // after it has left the tree.
        if (held.insert(graphic).second) cacheGraphics_.emplace_back(graphic);
    }
    StartRoutine(Fade());
}

Routine UIFadeInOut::Fade() {
    const bool hasCurve = !fadeCurve.Keys().empty();
    for (float time = 0;; time += Time::DeltaTime()) {
        for (const auto& graphic : cacheGraphics_) {
            // Checked on every frame, because a graphic can be destroyed while the fade is
            // waiting.
            if (graphic) graphic->GetRenderer().alpha = hasCurve ? fadeCurve.Evaluate(time) : 1;
        }
        // Tested after the alphas are written, so even a duration of 0 applies the curve once, at
        // time 0. The last write comes at the first time that is not below `duration`, usually a
        // little past it. A NaN duration ends the fade too.
        if (!hasCurve || !(time < duration)) co_return;
        co_await NextFrame{};
    }
}

// An exchange sort, which is not stable: content depends on how it orders equal scales.
void OrderChild::Update() {
    // Works on a copy of the list, as setting sibling indices reorders the children themselves.
    childList_ = GetTransform().Children();
    for (size_t i = 0; i < childList_.size(); ++i) {
        for (size_t j = i + 1; j < childList_.size(); ++j) {
            if (childList_[i]->LocalScale().x > childList_[j]->LocalScale().x) std::swap(childList_[i], childList_[j]);
        }
        // Place i now holds the smallest scale left and will not change again. Scales 3, 1, 2
        // become 1, 3, 2 in the first round and 1, 2, 3 in the second.
        childList_[i]->SetSiblingIndex(static_cast<int>(i));
    }
}

}  // namespace Velk

namespace Framework {

bool ImagePolygon::AcceptsPointer(Vector2 screenPoint, const Camera* camera) const {
    const auto* polygon = GetComponent<PolygonCollider2D>();
    const auto point = ScreenSpace::ToLocalPoint(GetRectTransform(), screenPoint, camera);
    if (!polygon || !point || polygon->points.empty()) return false;
    bool inside = false;
    // Counts the edges crossed to the right of the point; an odd number means inside. Starting
    // `from` at the last point closes the outline. In a square from (0, 0) to (2, 2), the point
    // (1, 1) has one crossing, at x = 2.
    for (Vector2 from = polygon->points.back(); const Vector2 to : polygon->points) {
        // True only if the ends lie on different sides, so the division below never meets equal
        // heights. As a height equal to the point's counts as below, a corner shared by two edges
        // is not counted twice.
        const bool spans = (to.y <= point->y) != (from.y <= point->y);
        inside ^= spans && point->x < to.x + (point->y - to.y) * (from.x - to.x) / (from.y - to.y);
        from = to;
    }
    return inside;
}

Vector2 ContentSizeImmediate::GetPreferredSize() const {
    const RectTransform& rect = GetRectTransform();
    // The sizes read below would otherwise date from the last layout pass.
    Layout::RebuildNow(rect);
    const auto* fitter = GetComponent<ContentSizeFitter>();
    const auto along = [&](int axis) {
        const bool minimal =
            fitter && (axis == 0 ? fitter->HorizontalFit() : fitter->VerticalFit()) == FitMode::MinSize;
        // The minimum is used only along an axis whose fitter asks for it; without a fitter both
        // axes give the preferred size.
        return minimal ? Layout::MinSize(rect, axis) : Layout::PreferredSize(rect, axis);
    };
    return {along(0), along(1)};
}

Sprite* UISpriteAsset::Get(std::string_view name) const {
    // Empty handles are skipped, and among sprites of the same name the first in the list wins.
    const auto found =
        std::ranges::find_if(sprites, [&](const auto& sprite) { return sprite && sprite->Name() == name; });
    return found == sprites.end() ? nullptr : found->Get();
}

void UISpriteAnimation::Start() {
    if (autoPlay) Play(startIndex, endIndex);
}

void UISpriteAnimation::Play(int start, int end) {
    startIndex = start;
    endIndex = end;
    isPlaying_ = true;
    // Must follow the line that sets `isPlaying_`, since it clears the flag again for an empty
    // list.
    KeepWithinList();
    curIndex_ = startIndex;
}

void UISpriteAnimation::KeepWithinList() {
    const int last = static_cast<int>(spriteList.size()) - 1;
    // The limits are written back: with four sprites an end of -1 becomes 3. A start beyond the
    // end is pulled down to it, so Play(3, 1) shows sprite 1 alone. An empty list gives a `last`
    // of -1, which stops the animation.
    if (endIndex < 0 || endIndex > last) endIndex = last;
    startIndex = std::max(0, std::min(startIndex, endIndex));
    curIndex_ = Math::Clamp(curIndex_, startIndex, endIndex);
    isPlaying_ &= last >= 0;
}

void UISpriteAnimation::Update() {
    // The list and both limits are public and may have changed since the last frame, so the index
    // is brought into range before it is used.
    if (isPlaying_) KeepWithinList();
    if (!isPlaying_ || fps < 1) return;
    const float period = 1.0f / static_cast<float>(fps);
    if (!((delta_ += Time::DeltaTime()) > period)) return;
    // Only one period is taken off, which is 0.2 s at 5 fps. What is left after a long frame is
    // caught up one sprite per frame.
    delta_ -= period;

    const Handle<Sprite> sprite = spriteList[curIndex_];
    Debug::Log(fmt::format("Play:{}", curIndex_));
    if (++curIndex_ > endIndex) {
        curIndex_ = startIndex;
        // Without a loop the index rewinds but the image keeps the last sprite, which is still set
        // below.
        isPlaying_ = isLoop;
    }
    if (auto* image = GetComponent<Image>()) image->SetSprite(sprite.Get());
}

}  // namespace Framework
