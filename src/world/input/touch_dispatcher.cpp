/*
 * Decides whether input is polled, and sends touch records to the listener list that matches their
 * event type. The late update runs the detector, which calls back into the raise methods. One
 * count of disable requests gates both the polling and the key and axis queries. Finger listeners
 * join the lists when enabled and leave them when disabled.
 */
#include "world/input/touch_dispatcher.h"

#include "platform/input/input.h"

namespace Velk {

using Engine::Input;
using Engine::KeyCode;

namespace {

struct AwakeHub {
    Engine::Handle<TouchDispatcher> hub;
};

}  // namespace

TouchDispatcher* TouchDispatcher::Existing() {
    return Engine::Local<AwakeHub>().hub.Get();
}

void TouchDispatcher::Awake() {
    // The first hub to wake keeps the place; a later one takes it only if the handle reads null.
    if (!Existing()) Engine::Local<AwakeHub>().hub = this;
    detector_ = std::make_unique<MobileTouchDetector>();
}

void TouchDispatcher::LateUpdate() {
    // A skipped poll leaves the finger records as they are, so a finger lifted meanwhile is ended
    // by the next poll that finds no touches.
    if (IsOpen() && HasListeners()) detector_->Update(*this);
}

bool TouchDispatcher::HasListeners() const {
    return !(began_.IsEmpty() && moved_.IsEmpty() && ended_.IsEmpty() && scrollWheel_.IsEmpty() &&
             multiTouch_.IsEmpty() && multiTouchMoved_.IsEmpty());
}

void TouchDispatcher::Release() {
    // A SetEnable(true) that arrives after this leaves the count at 0, since max(0, 0 - 1) is 0.
    unableCount_ = 0;
    for (auto* list : {&began_, &moved_, &ended_, &scrollWheel_}) list->Clear();
    for (auto* list : {&multiTouch_, &multiTouchMoved_}) list->Clear();
    if (detector_) detector_->Release();
}

bool TouchDispatcher::GetKey(KeyCode key) const {
    return IsOpen() && Input::Get().GetKey(key);
}

bool TouchDispatcher::GetKeyDown(KeyCode key) const {
    return IsOpen() && Input::Get().GetKeyDown(key);
}

bool TouchDispatcher::GetKeyUp(KeyCode key) const {
    return IsOpen() && Input::Get().GetKeyUp(key);
}

float TouchDispatcher::GetAxis(std::string_view name) const {
    return IsOpen() ? Input::Get().GetAxis(name) : 0;
}

void TouchDispatcher::RaiseEvent(TouchEventParam& touch) const {
    switch (touch.eventType) {
        case TouchEventType::TouchBegan: return began_(touch);
        case TouchEventType::TouchMoved:
        case TouchEventType::TouchStationary: return moved_(touch);
        case TouchEventType::TouchEnded: return ended_(touch);
        case TouchEventType::ScrollWheel: return scrollWheel_(touch);
        default: return;
    }
}

void TouchDispatcher::RaiseMultiEvent(MultiTouchEventParam& touches, bool moved) const {
    (moved ? multiTouchMoved_ : multiTouch_)(touches);
}

// The pointers to virtual methods reach a subclass's overrides. A subclass with its own OnEnable
// must call this one to be heard.
void FingerListener::OnEnable() {
    TouchDispatcher* hub = TouchDispatcher::Instance();
    if (!hub) return;
    hub->AddTouchBeganListener({this, &FingerListener::OnTouchBegan});
    hub->AddTouchMovedListener({this, &FingerListener::OnTouchMove});
    hub->AddTouchEndedListener({this, &FingerListener::OnTouchEnd});
}

void FingerListener::OnDisable() {
    TouchDispatcher* hub = TouchDispatcher::Existing();
    if (!hub) return;
    hub->RemoveTouchBeganListener({this, &FingerListener::OnTouchBegan});
    hub->RemoveTouchMovedListener({this, &FingerListener::OnTouchMove});
    hub->RemoveTouchEndedListener({this, &FingerListener::OnTouchEnd});
}

}  // namespace Velk
