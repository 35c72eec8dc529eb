/*
 * Ties a handle to a content's scroll position in both directions through one mapping. Each update
 * turns the content's position, as a share of its size, into the handle's anchor; a drag turns the
 * pointer's travel back into a share and moves the content. Dragging does not touch the handle,
 * which follows at the next update.
 */
#include "ui/lists/fixed_size_scroll_bar.h"

#include "platform/ui/rects/screen_space.h"

namespace Velk {

using namespace Engine;

// Being its own inverse between 0 and 1, this serves both Update and OnDrag. Bottom to top,
// content 1000 long at position 250 has a share of 0.25, so the anchor is 0.75.
float FixedSizeScrollBar::Mirrored(float share) const {
    return direction == Direction::LeftToRight || direction == Direction::BottomToTop ? 1 - Math::Clamp01(share)
                                                                                      : Math::Clamp01(share);
}

void FixedSizeScrollBar::Update() {
    if (!targetContent) return;
    RectTransform& handle = GetRectTransform();
    Vector2 min = handle.AnchorMin(), max = handle.AnchorMax();
    min[Axis()] = max[Axis()] =
        Mirrored(targetContent->AnchoredPosition()[Axis()] / std::max(targetContent->SizeDelta()[Axis()], 1.0f));
    handle.SetAnchors(min, max);
}

std::optional<float> FixedSizeScrollBar::PointerAlongTrack(const PointerEvent& event) const {
    const RectTransform* track = GetRectTransform().ParentRect();
    if (!track || !targetContent || !targetContent->GetSceneObject().IsActiveInHierarchy() ||
        event.button != PointerButton::Left)
        return std::nullopt;
    const auto point = ScreenSpace::ToLocalPoint(*track, event.position, event.PressCamera());
    return point ? std::optional((*point - track->LocalRect().Center())[Axis()]) : std::nullopt;
}

void FixedSizeScrollBar::OnBeginDrag(PointerEvent& event) {
    const auto pointer = PointerAlongTrack(event);
    if (!pointer) return;
    grabOffset_ = ScreenSpace::Contains(GetRectTransform(), event.position, event.EnterCamera()) ? *pointer : 0;
    beginAnchor_ = GetRectTransform().AnchorMin()[Axis()];
}

void FixedSizeScrollBar::OnDrag(PointerEvent& event) {
    const auto pointer = PointerAlongTrack(event);
    if (!pointer) return;
    // A value from PointerAlongTrack implies that the parent and the content exist, so neither is
    // checked again.
    const float track = std::max(GetRectTransform().ParentRect()->LocalRect().Size()[Axis()], 1.0f);
    Vector2 position = targetContent->AnchoredPosition();
    position[Axis()] = targetContent->SizeDelta()[Axis()] * Mirrored((*pointer - grabOffset_) / track + beginAnchor_);
    targetContent->SetAnchoredPosition(position);
}

}  // namespace Velk
