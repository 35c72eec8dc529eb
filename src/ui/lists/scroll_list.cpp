/*
 * Converts between normalized scroll positions and offsets from the content's top-left corner, and
 * ties a list to its scroll view's change event. Attach registers the handler and sets hasInit_,
 * which OnScrollRectValueChange checks before it lets the derived list follow; Detach undoes both.
 */
#include "ui/lists/scroll_list.h"

#include "core/logging/clogger.h"
#include "platform/scene/layers.h"

namespace Framework {

using namespace Engine;

namespace {

/// Normalized y runs up, offsets down; so this converts both ways.
float Flipped(int axis, float share) {
    return axis == 0 ? share : 1 - share;
}

}  // namespace

void RequireExactLength(double length) {
    // The negated comparison also refuses NaN.
    if (!(length <= kLongestContent))
        throw Error("a list {} units long is longer than the {} units that it can place exactly", length,
                    kLongestContent);
}

ScrollCell::ScrollCell(Transform& parent) : rect(RectTransform::Of(SceneObject::New("cell", &parent))) {
    rect->GetSceneObject().SetLayer(kUiLayer);
}

float ScrollList::Offset(int axis) const {
    // With a vertical range of 600, a normalized y of 0.75 is an offset of 150.
    return Flipped(axis, NormalizedScrollPos()[axis]) * ScrollRange(axis);
}

float ScrollList::PositionAt(int axis, float offset) const {
    // Without a range there is nothing to divide by, and the start is given: 0 across, 1 down.
    return Flipped(axis, ScrollRange(axis) > 0 && offset > 0 ? Math::Clamp01(offset / ScrollRange(axis)) : 0);
}

void ScrollList::SetOffset(int axis, float offset) {
    Vector2 position = NormalizedScrollPos();
    position[axis] = PositionAt(axis, offset);
    SetNormalizedScrollPos(position);
}

void ScrollList::OnScrollRectValueChange(Vector2) {
    if (hasInit_) FollowScroll();
}

bool ScrollList::Attach(ScrollDir direction, std::string_view className) {
    if (hasInit_) {
        CLogger::LogError(fmt::format("{} can only Initialize once!", className));
        return false;
    }
    // Called for its check alone: a missing content raises before anything has changed.
    Content();
    // Removing the handler first keeps it from being registered twice.
    Detach();
    Scroll().onValueChanged.Add({this, &ScrollList::OnScrollRectValueChange});
    direction_ = direction;
    return hasInit_ = true;
}

void ScrollList::Detach() {
    hasInit_ = false;
    Scroll().onValueChanged.Remove({this, &ScrollList::OnScrollRectValueChange});
}

void ScrollList::RequireInit() const {
    if (!hasInit_) throw Error("the list '{}' has not been initialised", Name());
}

void ScrollList::SetContentLength(float length) const {
    Vector2 size = Content().SizeDelta();
    size[Axis()] = length;
    Content().SetSizeDelta(size);
}

}  // namespace Framework
