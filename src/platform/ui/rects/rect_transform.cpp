/*
 * Keeps a rectangle placed within its parent's. Most setters store their value and call Arrange,
 * which derives the local position and rect_ and, if rect_ changed, goes on to the child
 * rectangles and then the listeners. Setting the local position, or reparenting with the world
 * pose kept, works the other way and derives the anchored position.
 */
#include "platform/ui/rects/rect_transform.h"

#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

void RequireFinite(Vector2 value) {
    if (!IsFinite(value)) throw Error("a UI rectangle takes finite numbers, not ({}, {})", value.x, value.y);
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* rect = Cast<RectTransform>(&object.GetTransform());
    return rect ? *rect : object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    RequireFinite(min);
    RequireFinite(max);
    anchorMin_ = min;
    anchorMax_ = max;
    Arrange();
}

void RectTransform::SetLocalPosition(Vector3 position) {
    RequireFinite(XY(position));
    anchoredPosition_ = XY(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The difference is finite only if both ends are, so one check covers the two.
    RequireFinite(max - min);
    sizeDelta_ = max - min;
    // Offsets of (10, 10) and (-10, -10) with a centred pivot give a size delta of (-20, -20) and
    // an anchored position of (0, 0).
    anchoredPosition_ = min + Scale(sizeDelta_, pivot_);
    Arrange();
}

void RectTransform::SetSize(int axis, float size) {
    if (axis != 0 && axis != 1) throw Error("the axis must be 0 or 1, not {}", axis);
    Vector2 sizeDelta = sizeDelta_;
    // If the anchors span 300, a size of 200 is stored as a delta of -100.
    sizeDelta[axis] = size - AnchorSpan().Size()[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect_.Min();
    const Vector2 max = rect_.Max();
    return {TransformPoint({min.x, min.y}), TransformPoint({min.x, max.y}), TransformPoint({max.x, max.y}),
            TransformPoint({max.x, min.y})};
}

RectTransform* RectTransform::ParentRect() const {
    return Cast<RectTransform>(Parent());
}

void RectTransform::OnReparented(bool keptWorldPose) {
    // The local position is already right here, so the anchored position is fitted to it;
    // otherwise Arrange would move the object.
    if (keptWorldPose) anchoredPosition_ = XY(LocalPosition()) - AnchorPoint();
    Arrange();
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
    RequireFinite(value);
    if (std::exchange(setting, value) != value) Arrange();
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = ParentRect();
    const Rect area = parent ? parent->rect_ : Rect{};
    const Vector2 min = area.Min() + Scale(area.Size(), anchorMin_);
    const Vector2 size = Scale(area.Size(), anchorMax_ - anchorMin_);
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect span = AnchorSpan();
    return span.Min() + Scale(span.Size(), pivot_);
}

void RectTransform::Arrange() {
    // Calls the base class, because the override here would work out anchoredPosition_ anew. The
    // depth is kept.
    Transform::SetLocalPosition(WithZ(AnchorPoint() + anchoredPosition_, LocalPosition().z));

    const Vector2 size = AnchorSpan().Size() + sizeDelta_;
    // Relative to the pivot: a size of 100 by 40 with pivot (0.5, 0) runs from -50 to 50 across
    // and from 0 to 40 up.
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // A mere move stops here, since children are arranged from the size and pivot of rect_, not
    // from its position in the world.
    if (std::exchange(rect_, rect) == rect) return;

    // A listener may run scripts, which are free to change the hierarchy.
    for (const std::vector<Transform*> children = Children(); Transform * child : children) {
        // The copied list may still hold a child that an earlier listener destroyed or moved
        // elsewhere.
        if (auto* childRect = Cast<RectTransform>(child); childRect && childRect->IsAlive()) childRect->Arrange();
    }
    if (IsAlive()) GetSceneObject().Notify<RectListener>([](RectListener& listener) { listener.OnRectChanged(); });
}

}  // namespace Engine
