#pragma once

#include <tuple>

#include "platform/binding/callback.h"
#include "platform/ui/events/pointer_event.h"
#include "platform/ui/rects/ui_component.h"

namespace Engine {

/// What happens at the ends of the content: nothing, it gives way and springs back, or it stops.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves its content under a view, by dragging and inertia, in unscaled time. Clipping is left to a Mask.
class ScrollView : public UiComponent, public DragHandler {
public:
    /// The viewport, or the component's own rectangle without one.
    RectTransform& View() const { return viewport ? *viewport : GetRectTransform(); }

    /// x is 0 at the left end and y is 1 at the top end; beyond them in overscroll. Along an axis on which the content
    /// is no larger than the view it reads as that start, (0, 1), and any write puts the content at rest.
    Vector2 NormalizedPosition() const;
    /// Not clamped. A write that moves the content stops its inertia on that axis; what is not finite is ignored.
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float position);

    /// In the content's units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = IsFinite(velocity) ? velocity : Vector2{}; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return drag_ != nullptr; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  ///< The smooth time of the spring back, in seconds.
    bool inertia = true;
    float decelerationRate = 0.15f;  ///< The share of its speed that coasting content keeps after a second.
    /// Raised in the late update of a frame in which the content moved, by whatever means, or either size changed.
    CallbackList<Vector2> onValueChanged;

private:
    /// One axis, in the coordinates of the content's parent.
    struct Travel {
        float scrolled;  ///< From the content's lower edge to the view's.
        float range;     ///< What `scrolled` is at the far end; 0 when the content is no larger than the view.
        float viewLength;

        float Overscroll() const { return scrolled - Math::Clamp(scrolled, 0.0f, range); }
        bool operator==(const Travel&) const = default;
    };

    Travel TravelAlong(int axis) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void MoveContent(int axis, float distance);
    std::optional<Vector2> PointerPosition(const PointerEvent& event) const;
    void FollowPointer(int axis, float distance);
    void Coast(int axis, float deltaTime);
    void StopUnderPress();
    void ReportChange();

    Vector2 velocity_;
    std::shared_ptr<PointerEvent> drag_;
    Vector2 lastPointer_;
    Vector2 draggedThisFrame_;
    std::optional<std::tuple<Vector2, Travel, Travel>> reported_;
};

}  // namespace Engine
