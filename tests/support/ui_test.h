#pragma once

#include "support/client_test.h"
#include "support/ui_builder.h"

namespace Testing {

/// A client with the canvas of MakeCanvas, and fingers to touch it. Each step of a finger takes one frame.
///
/// Lua has `canvas`, and:
///   element(Class, x, y, width, height [, parent [, name]])    as AddElement
///   press(x, y [, finger]), moveTo(x, y [, finger]), release(x, y [, finger])
///   tap(x, y), drag(fromX, fromY, toX, toY [, steps])
class UiTestBase : public ClientTest {
protected:
    UiTestBase(void (*declare)(Engine::Registry&), Engine::HostSettings settings);

    static void DeclareFingers(Engine::Registry& registry);
    /// Where the middle of an element is on the screen.
    static Engine::Vector2 CenterOf(const Engine::Component& element);

    void Press(Engine::Vector2 point, int finger = 0);
    void MoveTo(Engine::Vector2 point, int finger = 0);
    void Release(Engine::Vector2 point, int finger = 0);
    void Tap(Engine::Vector2 point);
    /// Presses, moves in even steps and lets go at once, as for a fling.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 10);

    Engine::Canvas& canvas;
};

/// For instance `using ListTest = Testing::UiTest<Bindings::Ui>;`.
template <void (*kDeclare)(Engine::Registry&) = Bindings::Platform>
class UiTest : public UiTestBase {
protected:
    explicit UiTest(Engine::HostSettings settings = {.screenWidth = 640, .screenHeight = 360})
        : UiTestBase(&Declare, std::move(settings)) {}

private:
    static void Declare(Engine::Registry& registry) {
        kDeclare(registry);
        DeclareFingers(registry);
    }
};

}  // namespace Testing
