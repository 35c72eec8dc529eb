/*
 * Scrolls by shifting the anchored position of the content, one axis at a time. No scroll offset
 * is stored: TravelAlong measures it anew from the rectangles whenever it is needed. Drag events
 * move the content at once and add up in draggedThisFrame_, which LateUpdate blends into velocity_
 * during the drag. Afterwards Coast uses up that speed or springs the content back. ReportChange
 * comes last in LateUpdate, so listeners hear once of everything a frame has changed.
 */
#include "platform/ui/controls/scroll_view.h"

#include "platform/runtime/time.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/rects/screen_space.h"

namespace Engine {

namespace {

constexpr float kRestingSpeed = 1;
// Keeps rounding errors from counting as overscroll or as a move.
constexpr float kNegligibleDistance = 0.01f;
// The speed of a fling is a running mean over about this many seconds.
constexpr float kFlingWindow = 0.06f;

/// How far content shows beyond its end when it is pulled that far: half at first, and never a whole view.
float Stretched(float pull, float viewLength) {
    // In a view of 100, a pull of 50 shows 50 * 100 / 250 = 20, and a pull of 100 shows 33.3.
    return pull * viewLength / (std::abs(pull) + 2 * viewLength);
}

/// The inverse of Stretched.
float PullFor(float overscroll, float viewLength) {
    // Valid only while the overscroll is shorter than the view; at its full length the divisor is
    // 0. In a view of 100, 20 gives back 50.
    return 2 * overscroll * viewLength / (viewLength - std::abs(overscroll));
}

/// A local point of `view` in the local coordinates of `space`, which is the world when null. Below the view it takes
/// no detour through the world, which would round, and lose everything while a panel is scaled to nothing.
Vector3 PointIn(const Transform* space, const Transform& view, Vector2 point) {
    // Climbs from `space` through its parents until it meets the view or runs out of them. Each
    // return then undoes one local transform, so a space two levels below the view takes two
    // inverses.
    if (space == &view) return WithZ(point);
    if (!space) return view.TransformPoint(WithZ(point));
    const auto toParent = Matrix4x4::TRS(space->LocalPosition(), space->LocalRotation(), space->LocalScale());
    return Inverse(toParent).MultiplyPoint(PointIn(space->Parent(), view, point));
}

Rect RectIn(const Transform* space, const RectTransform& view) {
    return Rect::FromCorners(XY(PointIn(space, view, view.LocalRect().Min())),
                             XY(PointIn(space, view, view.LocalRect().Max())));
}

}  // namespace

Vector2 ScrollView::NormalizedPosition() const {
    Vector2 position{0, 1};
    for (int axis = 0; axis < 2 && content; ++axis) {
        if (const Travel travel = TravelAlong(axis); travel.range > 0) position[axis] = travel.scrolled / travel.range;
    }
    return IsFinite(position) ? position : Vector2{0, 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    for (int axis = 0; axis < 2; ++axis) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!content) return;
    const Travel travel = TravelAlong(axis);
    // With 40 scrolled of a range of 200, a position of 0.5 gives 40 - 100 = -60: the content
    // moves back by 60 and `scrolled` becomes 100. With a range of 0 the position drops out and
    // the content goes to rest.
    const float distance = travel.scrolled - position * travel.range;
    if (!std::isfinite(distance)) return;
    // Writing back the position the content already has does not stop a fling.
    if (std::abs(distance) > kNegligibleDistance) velocity_[axis] = 0;
    MoveContent(axis, distance);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left || !content) return;
    const std::optional<Vector2> pointer = PointerPosition(event);
    if (!pointer) return;
    drag_ = SharedFrom(event);
    lastPointer_ = *pointer;
    velocity_ = {};
}

void ScrollView::OnDrag(PointerEvent& event) {
    // Only the event that began the drag moves the content, so a second pointer cannot pull at it
    // too.
    if (drag_.get() != &event || !content) return;
    const std::optional<Vector2> pointer = PointerPosition(event);
    if (!pointer) return;
    // Step by step, so that a position written during the drag is kept.
    const Vector2 step = *pointer - std::exchange(lastPointer_, *pointer);
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) FollowPointer(axis, step[axis]);
    }
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (drag_.get() == &event) drag_ = nullptr;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // Before coasting, so that content under a press stands still even if no drag has begun.
    StopUnderPress();
    const float deltaTime = Time::UnscaledDeltaTime();
    // Emptied every frame, so that a drag's steps count only towards the speed of the frame they
    // happened in.
    const Vector2 dragged = std::exchange(draggedThisFrame_, {});
    if (deltaTime > 0 && !drag_) {
        for (int axis = 0; axis < 2; ++axis) Coast(axis, deltaTime);
    } else if (deltaTime > 0 && inertia) {
        // A frame of 0.02 seconds gives the newest speed a weight of one third. While the pointer
        // rests, `dragged` is 0 and the speed fades, so a late release does not fling.
        SetVelocity(Lerp(velocity_, dragged / deltaTime, deltaTime / kFlingWindow));
    }
    ReportChange();
}

void ScrollView::OnDisable() {
    drag_ = nullptr;
    velocity_ = {};
}

ScrollView::Travel ScrollView::TravelAlong(int axis) const {
    const Rect view = RectIn(content->Parent(), View());
    const float scale = content->LocalScale()[axis];
    const float length = content->LocalRect().Size()[axis] * scale;
    const float start = content->LocalPosition()[axis] + content->LocalRect().Min()[axis] * scale;
    const float excess = length - view.Size()[axis];
    // Content that is smaller than the view rests with its pivot at the same share of the view.
    const float restingGap = std::max(-excess, 0.0f) * content->Pivot()[axis];
    // Content of 300 that starts at -50, in a view from 0 to 100, has scrolled 50 of a range of
    // 200. Content of 60 with its pivot at 1 rests 40 above the view's start, and there reads as
    // 0.
    return {view.Min()[axis] + restingGap - start, excess > kNegligibleDistance ? excess : 0, view.Size()[axis]};
}

void ScrollView::MoveContent(int axis, float distance) {
    Vector2 position = content->AnchoredPosition();
    position[axis] += distance;
    if (IsFinite(position)) content->SetAnchoredPosition(position);
}

std::optional<Vector2> ScrollView::PointerPosition(const PointerEvent& event) const {
    // Measured in the parent of the content, which stays put while the content moves under the
    // pointer.
    const RectTransform* space = content->ParentRect();
    return ScreenSpace::ToLocalPoint(space ? *space : View(), event.position, event.PressCamera());
}

void ScrollView::FollowPointer(int axis, float distance) {
    const Travel before = TravelAlong(axis);
    Travel after = before;
    after.scrolled -= distance;
    if (movement == ScrollMovement::Clamped) {
        after.scrolled -= after.Overscroll();
    } else if (movement == ScrollMovement::Elastic && std::abs(before.Overscroll()) < before.viewLength) {
        // The visible overscroll is turned back into the pull behind it, which already includes
        // the new step, and stretched again. In a view of 100, an overscroll of 20 stands for a
        // pull of 50; 50 more makes 100, which shows as 33.3.
        after.scrolled += PullFor(before.Overscroll(), before.viewLength) - before.Overscroll();
        after.scrolled += Stretched(after.Overscroll(), before.viewLength) - after.Overscroll();
    }
    MoveContent(axis, before.scrolled - after.scrolled);
    // Records the way the content went, not the pointer, so pushing against a clamped end builds
    // up no speed.
    draggedThisFrame_[axis] += before.scrolled - after.scrolled;
}

void ScrollView::Coast(int axis, float deltaTime) {
    float& speed = velocity_[axis];
    const bool isBounded = Scrolls(axis) && movement != ScrollMovement::Unrestricted;
    const float overscroll = isBounded ? TravelAlong(axis).Overscroll() : 0;
    if (movement == ScrollMovement::Elastic && std::abs(overscroll) > kNegligibleDistance) {
        const float distance = Math::SmoothDamp(0, overscroll, speed, elasticity, deltaTime);
        const bool arrives = std::abs(overscroll - distance) < 10 * kNegligibleDistance;
        // The last bit, under 0.1, is covered in one move, which ends the spring exactly at the
        // edge.
        if (arrives || !std::isfinite(speed)) speed = 0;
        return MoveContent(axis, arrives ? overscroll : distance);
    }

    // The power makes the slowdown independent of the frame rate: at 0.15, a speed of 1000 falls
    // to 150 in a second, however many frames that takes.
    speed = inertia && Scrolls(axis) ? speed * std::pow(Math::Clamp01(decelerationRate), deltaTime) : 0;
    // Negated, so that a speed that is not a number becomes 0 too.
    if (!(std::abs(speed) >= kRestingSpeed)) speed = 0;
    MoveContent(axis, speed * deltaTime);
    if (!isBounded || movement != ScrollMovement::Clamped) return;
    // Measured again after the move, to bring content that ran past its end back onto it.
    if (const float beyond = TravelAlong(axis).Overscroll(); std::abs(beyond) > kNegligibleDistance) {
        MoveContent(axis, beyond);
        speed = 0;
    }
}

void ScrollView::StopUnderPress() {
    const EventSystem* events = EventSystem::Current();
    if (events && !drag_ && events->PressBeganOn(GetTransform())) velocity_ = {};
}

void ScrollView::ReportChange() {
    const std::tuple state(content->AnchoredPosition(), TravelAlong(0), TravelAlong(1));
    // The state is stored before listeners run, so a move they make is reported in the next late
    // update. The first call has nothing to compare with and reports.
    if (std::exchange(reported_, state) != state) onValueChanged(NormalizedPosition());
}

}  // namespace Engine
