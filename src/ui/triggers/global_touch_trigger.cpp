/*
 * Polls the input each frame and passes a press or release on to up to two listeners. Update finds
 * the point, Report calls the global listener and then, for a point outside the object's
 * rectangle, the other one. The canvas and camera for that test come from statics shared by the
 * detectors of a class, which must be filled before a touch is reported.
 */
#include "ui/triggers/global_touch_trigger.h"

#include <algorithm>

#include "core/geometry/geometry_util.h"
#include "platform/render/camera.h"
#include "platform/runtime/local.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/event_system.h"

using namespace Engine;

namespace Framework {

namespace {

// The listener is a copy, so a callback that forgets or replaces its own slot does not change the
// delivery under way.
void Deliver(ScreenTouchDetector::Listener listener, Vector2 point, const Value::List& extra) {
    listener.native();
    Value::List arguments{ToValue(listener.script.receiver), ToValue(point.x), ToValue(point.y)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    listener.script.function.CallForAllResults(arguments);
}

}  // namespace

// Sets only the native half of the slot. A script handler already there stays, and Deliver calls
// both, the native one first.
void ScreenTouchDetector::Listen(Listener& listener, Callback<> native) {
    listener.native = std::move(native);
    CheckEnabled();
}

void ScreenTouchDetector::Listen(Listener& listener, ScriptHandler script) {
    listener.script = std::move(script);
    CheckEnabled();
}

void ScreenTouchDetector::Forget(Listener& listener) {
    listener = {};
    CheckEnabled();
}

std::optional<Vector2> ScreenTouchDetector::PointThat(TouchPhase phase) {
    const Input& input = Input::Get();
    // The mouse button is asked first, and of the touches only the first counts.
    if (phase == TouchPhase::Began ? input.GetMouseButtonDown(0) : input.GetMouseButtonUp(0))
        return input.MousePosition();
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == phase) return input.GetTouch(0).position;
    return std::nullopt;
}

void ScreenTouchDetector::Report(Vector2 point, const UiRoot& root, const Value::List& extra) {
    Deliver(global, point, {});
    // The global callback may have destroyed this component or removed the other listener, so both
    // are checked after it has run.
    if (!ignoreTarget || !IsAlive()) return;
    if (GeometryUtil::RectContainsScreenPoint(WithZ(point), *root.uiCanvas, GetRectTransform(), root.uiCamera.Get()))
        return;
    Deliver(ignoreTarget, point, extra);
}

void UIGlobalTouchTrigger::Update() {
    if (const auto point = PointThat(TouchPhase::Ended)) Report(*point, Local<Statics>());
}

}  // namespace Framework

void Velk::UIGlobalTouchTrigger::Update() {
    if (time != UP && time != DOWN) return;
    const auto point = PointThat(time == DOWN ? TouchPhase::Began : TouchPhase::Ended);
    if (!point) return;

    Statics& statics = Local<Statics>();
    // Looked up on the first touch and then kept, so the canvas must be set by that time.
    if (!statics.graphicRaycaster) {
        statics.graphicRaycaster = statics.uiCanvas->GetComponent<GraphicRaycaster>();
        statics.eventSystem = statics.uiCanvas->GetComponentInChildren<EventSystem>();
    }
    const std::vector<RaycastResult> hits = statics.graphicRaycaster->Raycast(Input::Get().MousePosition());
    const auto isGuideMask = [](const RaycastResult& hit) { return hit.sceneObject->Name() == "Img_zezhao"; };
    // One such hit at any depth silences both listeners, the global one too.
    if (std::ranges::none_of(hits, isGuideMask)) Report(*point, statics, {ToValue(hits)});
}
