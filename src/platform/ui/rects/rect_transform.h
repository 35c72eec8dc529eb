#pragma once

#include <array>

#include "platform/math/shapes.h"
#include "platform/scene/transform.h"

namespace Engine {

/// For components that follow the rectangle of their own object.
class RectListener {
public:
    /// The local rectangle has another size or pivot. Sent at once, to active and enabled components.
    virtual void OnRectChanged() = 0;

protected:
    ~RectListener() = default;
};

/// The transform of a UI element: a rectangle that is anchored in its parent's. Every reading is up to date at once.
/// The setters raise an error, and change nothing, for a number that is not finite.
class RectTransform : public Transform {
public:
    /// The object's transform, which is first replaced by a RectTransform if it is not one.
    static RectTransform& Of(SceneObject& object);

    /// The anchors are shares of the parent's rectangle, and the pivot of this one; (0, 0) is the lower-left corner.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    /// How much larger the rectangle is than the span of its anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
    void SetSizeDelta(Vector2 sizeDelta) { Change(sizeDelta_, sizeDelta); }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
    void SetLocalPosition(Vector3 position) override;

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
    Vector2 OffsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Sets the width (axis 0) or the height (axis 1) and keeps the anchors. Raises for another axis.
    void SetSize(int axis, float size);
    /// Covers the parent exactly.
    void Stretch();

    /// Relative to the pivot.
    const Rect& LocalRect() const { return rect_; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Null when there is no parent, or it has a plain transform.
    RectTransform* ParentRect() const;

private:
    void OnReparented(bool keptWorldPose) override;

    void Change(Vector2& setting, Vector2 value);
    Rect AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void Arrange();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    Rect rect_;
};

}  // namespace Engine
