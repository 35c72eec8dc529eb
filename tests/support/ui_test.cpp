/*
 * Gives UI tests a canvas and simulated fingers, from both C++ and Lua. A gesture in either
 * language becomes touches pushed into Input, with a frame run after each, so the UI has handled
 * one step before the next arrives. The bindings from DeclareFingers must be registered before the
 * Lua library runs, as it picks them up while loading.
 */
#include "support/ui_test.h"

#include "platform/binding/registry.h"
#include "platform/input/input.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rects/screen_space.h"

namespace Testing {

using namespace Engine;

namespace {

// The Lua steps call wait() after the push, so they belong in a script that can be suspended.
// Without a finger they use finger 0.
constexpr std::string_view kUiLibrary = R"lua(
local function step(push) return function(x, y, finger) push(finger or 0, x, y) wait() end end
press, moveTo, release = step(Testing.Ui.Press), step(Testing.Ui.Move), step(Testing.Ui.Release)

function tap(x, y)
    press(x, y)
    release(x, y)
end

function drag(fromX, fromY, toX, toY, steps)
    steps = steps or 10
    press(fromX, fromY)
    for i = 1, steps do moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps) end
    release(toX, toY)
end

function element(class, x, y, width, height, parent, name)
    local rect = Testing.Ui.AddRect(parent or canvas, name or "Element", Engine.Rect(x, y, width, height))
    return rect.gameObject:AddComponent(class)
end
)lua";

// The phase is a template argument so that each one yields a plain function, which the registry
// can bind by its address.
template <TouchPhase kPhase>
void PushFinger(int finger, float x, float y) {
    Input::Get().PushTouch(finger, kPhase, {x, y});
}

}  // namespace

UiTestBase::UiTestBase(void (*declare)(Registry&), HostSettings settings)
    : ClientTest(declare, std::move(settings)), canvas(MakeCanvas()) {
    SetGlobal("canvas", canvas);
    state->Run(kUiLibrary, "UI test library");
}

void UiTestBase::DeclareFingers(Registry& registry) {
    registry.StaticClass("Testing.Ui")
        .Static("Press", &PushFinger<TouchPhase::Began>)
        .Static("Move", &PushFinger<TouchPhase::Moved>)
        .Static("Release", &PushFinger<TouchPhase::Ended>)
        .Static("AddRect", &AddRect);
}

Vector2 UiTestBase::CenterOf(const Component& element) {
    const RectTransform& rect = RectTransform::Of(element.GetSceneObject());
    // The middle goes from the element's space to the world and then through its canvas's camera.
    // The element must lie under a canvas, since the result of Above is used unchecked.
    return ScreenSpace::FromWorldPoint(rect.TransformPoint(WithZ(rect.LocalRect().Center())),
                                       Canvas::Above(element.GetSceneObject())->EventCamera());
}

void UiTestBase::Press(Vector2 point, int finger) {
    Input::Get().PushTouch(finger, TouchPhase::Began, point);
    RunFrames();
}

void UiTestBase::MoveTo(Vector2 point, int finger) {
    Input::Get().PushTouch(finger, TouchPhase::Moved, point);
    RunFrames();
}

void UiTestBase::Release(Vector2 point, int finger) {
    Input::Get().PushTouch(finger, TouchPhase::Ended, point);
    RunFrames();
}

void UiTestBase::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

void UiTestBase::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // From 0 to 100 in 10 steps the finger moves to 10, 20 and so on up to 100, so the release
    // adds no distance. With no steps it is pressed and let go without a move.
    for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

}  // namespace Testing
