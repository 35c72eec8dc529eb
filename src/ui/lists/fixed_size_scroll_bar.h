#pragma once

#include <optional>

#include "platform/ui/events/pointer_event.h"
#include "platform/ui/rects/ui_component.h"

namespace Velk {

/// A handle of fixed size that moves along its parent with a content's position, and can be dragged to move it.
class FixedSizeScrollBar final : public Engine::UiComponent, public Engine::DragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    void Update() override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;

    Engine::Handle<Engine::RectTransform> targetContent;
    Direction direction = Direction::BottomToTop;

private:
    int Axis() const { return direction < Direction::BottomToTop ? 0 : 1; }
    /// Between the content's share of its size and the handle's anchor, either way.
    float Mirrored(float share) const;
    /// From the middle of the parent; nothing when this drag is not to be followed.
    std::optional<float> PointerAlongTrack(const Engine::PointerEvent& event) const;

    float grabOffset_ = 0, beginAnchor_ = 0;
};

}  // namespace Velk
