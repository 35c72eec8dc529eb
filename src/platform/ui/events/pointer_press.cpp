/*
 * Carries one press from down to up and decides who hears what. The constructor looks under the
 * pointer, Press fixes the targets for up, click and drag, Move starts and feeds a drag, and
 * Release ends it all once. Targets are handles that are emptied when their part is over, and Send
 * skips an empty one, so that no step has to ask whether a notice is still due.
 */
#include "platform/ui/events/pointer_press.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/ui/events/graphic_raycaster.h"

namespace Engine {

namespace {

// Climbs from the start object itself to the root and returns the first object with an active
// handler of the kind; null for an empty start or when there is none.
template <class Handler>
SceneObject* NearestWith(const Handle<SceneObject>& start) {
    const auto handles = [](Component* component) {
        return component->IsActiveAndEnabled() && Cast<Handler>(component);
    };
    for (const Transform* level = start ? &start->GetTransform() : nullptr; level; level = level->Parent()) {
        if (std::ranges::any_of(level->GetSceneObject().Components(), handles)) return &level->GetSceneObject();
    }
    return nullptr;
}

template <class Handler>
void Send(const Handle<SceneObject>& target, void (Handler::*notice)(PointerEvent&), PointerEvent& event) {
    if (target) target->Notify<Handler>([&](Handler& handler) { (handler.*notice)(event); });
}

}  // namespace

PointerPress::PointerPress(int pointerId, PointerButton button, Vector2 position) {
    event_->pointerId = pointerId;
    event_->button = button;
    event_->position = event_->pressPosition = position;
    LookUnderPointer();
    event_->pressObject = event_->enterObject;
    event_->pressCamera = event_->enterCamera;
}

void PointerPress::Press() {
    // Selecting comes before Press, and an OnDeselect handler may have disabled the event system,
    // which releases this press.
    if (released_) return;
    const Handle<SceneObject> pressed = event_->pressObject;
    upTarget_ = NearestWith<PointerUpHandler>(pressed);
    clickTarget_ = NearestWith<PointerClickHandler>(pressed);
    dragTarget_ = NearestWith<DragHandler>(pressed);
    Send(NearestWith<PointerDownHandler>(pressed), &PointerDownHandler::OnPointerDown, *event_);
}

void PointerPress::Move(Vector2 position, float dragThreshold) {
    // The exchange stores the new position and yields the old one: from x 100 to x 103 the delta
    // is 3. A pointer at rest has a zero delta and sends nothing.
    event_->delta = position - std::exchange(event_->position, position);
    if (released_ || event_->delta == Vector2{}) return;
    LookUnderPointer();
    // Measured from the press, not from the last frame: with a threshold of 10, two moves of 6 in
    // one direction start the drag on the second, at 12. That same move then also sends OnDrag.
    if (dragTarget_ && !event_->dragging && Distance(position, event_->pressPosition) >= dragThreshold) BeginDrag();
    if (event_->dragging) Send(dragTarget_, &DragHandler::OnDrag, *event_);
}

void PointerPress::Release(bool cancelled) {
    // Marked as released before any handler runs, so a handler that cancels the presses cannot
    // send up or end drag twice.
    if (std::exchange(released_, true)) return;
    LookUnderPointer();
    // Compares handler objects, not graphics: pressing a button's label and releasing over its
    // background still clicks. It is settled before up is sent, whose handlers may change the
    // scene. Two empty targets are equal too, but Send then does nothing.
    const bool clicks = !cancelled && clickTarget_ == NearestWith<PointerClickHandler>(event_->enterObject);
    SendUp();
    if (clicks) Send(clickTarget_, &PointerClickHandler::OnPointerClick, *event_);
    if (event_->dragging) Send(dragTarget_, &DragHandler::OnEndDrag, *event_);
    event_->dragging = false;
}

SceneObject* PointerPress::Selects() const {
    return NearestWith<SelectionHandler>(event_->pressObject);
}

void PointerPress::LookUnderPointer() {
    const RaycastResult hit = GraphicRaycaster::FrontMostHit(event_->position).value_or(RaycastResult{});
    event_->enterObject = hit.sceneObject;
    event_->enterCamera = hit.camera;
}

void PointerPress::BeginDrag() {
    // Scrolling a list must not click the button that the finger came down on.
    if (clickTarget_ != dragTarget_) clickTarget_ = nullptr;
    // An object that does not drag gets its up now, and SendUp empties the target so that Release
    // does not repeat it. When the dragging object also hears up, it gets it at the release.
    if (upTarget_ != dragTarget_) SendUp();
    event_->dragging = true;
    Send(dragTarget_, &DragHandler::OnBeginDrag, *event_);
}

void PointerPress::SendUp() {
    Send(std::exchange(upTarget_, nullptr), &PointerUpHandler::OnPointerUp, *event_);
}

}  // namespace Engine
