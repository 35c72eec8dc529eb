/*
 * Feeds fingers, mouse and wheel to the touch dispatcher and checks which events its listeners
 * hear, and in what order. The fixture's Lua adds a recorder for six kinds of event and leaves
 * hub, listeners, last and heard as globals, which the later chunks of each test use. heard
 * empties the list after comparing it, so a call covers only what came since the one before.
 */
#include "platform/input/input.h"
#include "support/thread_time.h"
#include "support/ui_test.h"
#include "world/bindings.h"
#include "world/input/touch_dispatcher.h"

namespace Velk {
namespace {

using Engine::Input;

struct TouchHubTest : Testing::UiTest<Bindings::World> {
    TouchHubTest() : UiTest({.screenWidth = 2560, .screenHeight = 360}) {
        Lua(R"lua(
            hub, listeners = Velk.TouchDispatcher.Instance, {}
            local events = {}
            for _, kind in ipairs{"TouchBegan", "TouchMoved", "TouchEnded", "ScrollWheel", "MultiTouch", "MultiTouchMoved"} do
                listeners[kind] = function(record) events[#events + 1], last = kind, record end
                hub["Add" .. kind .. "Listener"](hub, listeners[kind])
            end
            function heard(expected)
                equal(table.concat(events, " "), expected)
                events = {}
            end
        )lua");
    }
};

// TouchBegan is added a second time, yet it must be heard once. The record kept from it is updated
// in place: after the move from x 10 to 110, first shows 100 squared, 10000. Finger 4 stays the
// main one until it lifts, then finger 7 takes over with a TouchMoved, and TouchEnded waits for
// the last finger.
TEST_F(TouchHubTest, FollowsTheMainFingerAndHandsOverToTheNext) {
    Lua(R"lua(
        hub:AddTouchBeganListener(listeners.TouchBegan)
        press(10, 10, 4)
        local first = last
        moveTo(110, 10, 4)
        wait()
        heard("TouchBegan TouchMoved TouchMoved")
        equal({first.eventType, first.SqrAmassOffset, first.SqrTotalOffset}, {2, 10000, 5000})

        press(50, 50, 7) moveTo(60, 50, 7)
        equal({last.TouchCount, last.mainFingerId, last:GetTouch(1).fingerId}, {2, 4, 7})
        fails("out of range", last.GetTouch, last, 2)
        release(110, 10, 4) wait()
        heard("MultiTouch MultiTouchMoved MultiTouch TouchMoved")
        equal(last.fingerId, 7)
        release(60, 50, 7) wait()
        heard("TouchEnded")
    )lua");
}

// Disabling is counted: after two calls with false, one with true leaves the hub off, so the
// release goes unheard. The second true brings the missing TouchEnded.
TEST_F(TouchHubTest, EndsCancelledAndUnseenLiftsOnceTheScreenIsEmpty) {
    Press({1, 1});
    Input::Get().PushTouch(0, Engine::TouchPhase::Cancelled, {1, 1});
    Lua(R"lua(
        wait() heard("TouchBegan")
        wait() heard("TouchEnded")

        press(1, 1)
        hub:SetEnable(false) hub:SetEnable(false) hub:SetEnable(true)
        equal(hub.TouchCount, 0)
        release(1, 1) wait()
        heard("TouchBegan")
        hub:SetEnable(true) wait()
        heard("TouchEnded")
    )lua");
}

TEST_F(TouchHubTest, AListenerMayReleaseTheHub) {
    Lua(R"lua(
        hub:AddTouchEndedListener(function() hub:Release() end)
        press(1, 1, 0) press(2, 2, 1)
        heard("TouchBegan MultiTouch")
    )lua");
    // Both lifts are queued before the wait, so the hub is released while a second one is pending.
    // Neither that lift nor the later tap may add an event.
    for (const int finger : {0, 1}) Input::Get().PushTouch(finger, Engine::TouchPhase::Ended, {1, 1});
    Lua("wait() tap(1, 1) heard('TouchEnded')");
}

TEST_F(TouchHubTest, TheMouseSourceGivesOneFingerAndTheWheel) {
    TouchDispatcher& hub = *TouchDispatcher::Instance();
    hub.SetEnable(false);
    PCTouchDetector mouse;
    for (const bool down : {true, false}) {
        Input::Get().PushMouseButton(0, down);
        if (!down) Input::Get().PushScroll(1);
        RunFrames();
        mouse.Update(hub);
    }
    Lua("heard('TouchBegan TouchMoved TouchEnded ScrollWheel') near(last.position.x, 0.1)");
}

// Whether a listener is there already is found however many there are, where each one added was looked for among all
// the others: 16,000 took more than a second. Each is still heard once, and not once it is removed.
TEST_F(TouchHubTest, ManyListenersAreAddedAndRemovedInLinearTime) {
    // The fixture's own TouchBegan listener stays on throughout, so heard sees both taps. After
    // the removals only added[1] is left, which makes the total count + 1.
    Lua(R"lua(
        function crowd(count)
            local added, heardBy = {}, 0
            for i = 1, count do
                added[i] = function() heardBy = heardBy + 1 end
                hub:AddTouchBeganListener(added[i])
                hub:AddTouchBeganListener(added[i])
            end
            tap(1, 1)
            equal(heardBy, count)
            for i = 2, count do hub:RemoveTouchBeganListener(added[i]) end
            tap(1, 1)
            equal(heardBy, count + 1)
            hub:RemoveTouchBeganListener(added[1])
            heard("TouchBegan TouchEnded TouchBegan TouchEnded")
        end
    )lua");
    const auto secondsFor = [&](int count) {
        const double start = Testing::ThreadSeconds();
        Lua(fmt::format("crowd({})", count));
        return Testing::ThreadSeconds() - start;
    };
    // The best of two runs of each size keeps a busy machine's pauses out of the ratio.
    const double few = std::min(secondsFor(1000), secondsFor(1000));
    // Sixteen times the listeners may take 40 times as long, where a quadratic cost would take
    // about 256 times.
    EXPECT_LT(std::min(secondsFor(16000), secondsFor(16000)), 40 * few + 0.01);
}

}  // namespace
}  // namespace Velk
