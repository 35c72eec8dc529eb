/*
 * Simulates taps, drags and holds on a small canvas and checks what UI listeners report back to
 * Lua. The fixture builds a panel with a target on it, and the test bodies attach triggers or
 * adapters through scripts. Listeners append to one shared list, which the scripts compare with
 * the expected values and empty before going on. Order within that list therefore counts, and an
 * unexpected extra call fails the comparison just as a missing one does.
 */
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/dropdown.h"
#include "support/ui_builder.h"
#include "support/ui_test.h"
#include "ui/bindings.h"
#include "ui/triggers/toggle_widgets.h"

namespace {

using namespace Engine;

struct TriggersTest : Testing::UiTest<Bindings::Ui> {
    TriggersTest() {
        // A nil stored at the end of a Lua list would leave no trace, so `hear` writes the string
        // "nil" instead, while false is kept as false. The target covers 100 to 200 on both axes
        // inside the 300 wide panel: (150, 150) lands on the target, (20, 20) on the panel alone.
        Lua(R"lua(
            heard = {}
            function hear(value) heard[#heard + 1] = value == nil and "nil" or value end
            function heardSince(expected) equal(heard, expected); heard = {} end
            Velk.UIManagerUtil.canvas, Velk.UIGlobalTouchTrigger.uiCanvas, Framework.UIGlobalTouchTrigger.uiCanvas = canvas, canvas, canvas
            panel = element(Engine.Image, 0, 0, 300, 300)
            target = element(Engine.Image, 100, 100, 100, 100).gameObject
            wait()
        )lua");
    }
};

TEST_F(TriggersTest, ClicksPassTheirGateWithReceiverAndParameter) {
    // Two taps in a row fall within the 0.5 second interval, so the second gives neither a down
    // nor a click. Waiting 0.6 seconds reopens the gate. A second AddClickListener replaces the
    // first, hence "last" without another "click". That listener destroys its own target during
    // the call, and the panel's drag must still work afterwards.
    Lua(R"lua(
        local trigger, me = Framework.UIClickTrigger.Get(target), {}
        trigger:AddClickDownListener(function(event, param) hear(param .. event.position.x) end, "down at ")
        trigger:AddClickListener(function(self, _, param) hear(self == me and param) end, me, "click")
        trigger:SetClickInterval(0.5)
        waitSeconds(0.6)
        tap(150, 150); tap(150, 150)
        heardSince{"down at 150", "click"}

        trigger:AddClickListener(function() Engine.Object.DestroyImmediate(target); hear("last") end)
        Framework.UIDragTrigger.Get(panel.gameObject):AddEndDragListener(function(_, param) hear(param) end, "dragged")
        waitSeconds(0.6)
        tap(110, 150); drag(10, 10, 90, 90)
        heardSince{"down at 110", "last", "dragged"}
    )lua");
}

TEST_F(TriggersTest, LongPressesFollowTheirSchedule) {
    // Two times yield four reports in 2.2 seconds, so the schedule runs on past the end of its
    // list, whereas the single time 0.1 yields only index 0 in half a second. Removing the
    // listener from within its own call must stop the later indices, and it also keeps the first
    // class silent during the second pass.
    Lua(R"lua(
        for _, class in ipairs{Framework.UILongPressTrigger, Velk.UILongPressTrigger} do
            local trigger = class.Get(target)
            trigger:SetTriggerTime{1, 0.5}
            trigger:AddLongPressListener(hear)
            press(150, 150); waitSeconds(2.2); release(150, 150)
            heardSince{0, 1, 2, 3}

            trigger:AddLongPressListener(function(index) hear(index); trigger:RemoveLongPressListener() end)
            press(150, 150); waitSeconds(2.2); release(150, 150)
            heardSince{0}
        end

        local trigger = Velk.UILongPressTrigger.Get(target)
        trigger:SetTriggerTime{0.1}
        trigger:AddLongPressListener(hear)
        element(Engine.Image, 0, 0, 100, 100, target.transform)
        press(150, 150); waitSeconds(0.5); release(150, 150)
        heardSince{0}
    )lua");
}

TEST_F(TriggersTest, DetectorsHearTheScreenButNotTheGuidesMask) {
    // A receiver given explicitly as nil still takes the first argument, so x arrives second. The
    // DOWN listener is checked before the release because it must fire on the press. Changing
    // nothing but the panel's name then silences it. `select("#", ...)` counts arguments, which
    // tells a call with none from a call with nil.
    Lua(R"lua(
        equal({Velk.UIManagerUtil.IsOnUI(Engine.Vector2(150, 150)), Velk.UIManagerUtil.IsOnUI(Engine.Vector2(400, 10))}, {target})

        local plain = Framework.UIGlobalTouchTrigger.Get(target)
        plain:AddGlobalListener(function(self, x) hear(self); hear(x) end, nil)
        plain:AddIgnoreTargetListener(function() hear("outside") end)
        tap(150, 150); tap(20, 20)
        heardSince{"nil", 150, "nil", 20, "outside"}
        plain:RemoveGlobalListener(); plain:RemoveIgnoreTargetListener()
        assert(not plain.enabled)

        Velk.UIGlobalTouchTrigger.Get(target):AddIgnoreTargetListener(
            function(_, _, _, hits) hear(hits[1].graphic) end, nil, Velk.UIGlobalTouchTrigger.DOWN)
        press(20, 20)
        heardSince{panel}
        release(20, 20)
        panel.name = "Img_zezhao"
        tap(20, 20)
        heardSince{}

        local util = target:AddComponent(Velk.UIManagerUtil)
        util:GetCaptureScreenShot(function(picture) hear(picture.width) end, true)
        wait()
        heardSince{640}
        Engine.Routine = {WaitEndOfFrame = function() hear("waits") end}
        local body = util:WaitForEndOfFrameCO(function(...) hear(select("#", ...)) end)
        wait()
        heardSince{}
        body()
        heardSince{"waits", 0}
    )lua");
}

TEST_F(TriggersTest, AdaptersSwitchesAndTabsReportPlainValues) {
    // The script reads `slider` as a global, so it has to be set first.
    SetGlobal("slider", Testing::AddSlider(canvas, {320, 10, 100, 20}));
    // Adding a click listener twice leaves one, but the toggle adapter keeps both. The tabs start
    // at x = 400, 450 and 500, so a tap at 520 selects index 2. Selecting 5 is silent, while index
    // 3 on the group adapter raises an error.
    Lua(R"lua(
        equal(Framework.ButtonAdapter.Get(target), nil)
        target:AddComponent(Engine.Button)
        for _ = 1, 2 do Framework.ButtonAdapter.Get(target):AddClickListener(hear, {"me"}) end
        tap(150, 150)
        heardSince{{"me"}}

        Framework.UISwitch.Get(slider.gameObject):AddOnValueChanged(hear)
        tap(slider.handleRect.position.x, 20)
        heardSince{1}

        local tabs = element(Engine.ToggleGroup, 0, 0, 100, 100, nil, "Tabs")
        for i = 0, 2 do element(Engine.Image, 400 + 50 * i, 100, 50, 50, tabs.transform, "Tab" .. i).gameObject:AddComponent(Engine.Toggle) end
        local group = Velk.ToggleGroupAdapter.Get(tabs.gameObject)
        group.index = 1
        local tabGroup = Framework.UITabGroup.GetFrom(canvas.gameObject, "Tabs")
        tabGroup:AddOnSelectIndex(hear)
        tabGroup.CurSelectIndex = 5
        tap(520, 120)
        heardSince{2}
        equal({group.index, tabGroup.CurSelectIndex}, {1, 2})

        tabGroup:RemoveOnSelect()
        local first = Framework.ToggleAdapter.GetFrom(tabs.gameObject, "Tab0")
        for _ = 1, 2 do first:AddOnValueChanged(function(go, isOn) hear(go.name .. tostring(isOn)) end) end
        first.isOn = true
        heardSince{"Tab0true", "Tab0true"}
        fails("no toggle 3", function() group.index = 3 end)
    )lua");
}

TEST_F(TriggersTest, ADropdownWithoutATickStillReportsItsValue) {
    auto& dropdown = Testing::AddElement<Velk::IgnoreValueDropdown>(canvas, "Menu", {400, 300, 100, 20});
    Testing::FurnishDropdown(dropdown);
    dropdown.SetOptions({"a", "b"});
    SetGlobal("menu", dropdown);
    // Listening starts before the menu opens, so a report caused by opening would show up ahead of
    // the two false ticks.
    Lua(R"lua(
        menu.onValueChanged:Add(hear)
        tap(450, 310)
        for _, item in ipairs(menu:GetComponentsInChildren(Engine.Toggle)) do hear(item.isOn) end
        menu.value = 0
        heardSince{false, false, 0}
    )lua");
}

TEST_F(TriggersTest, TheGuideFindsControlsAndTellsGesturesApart) {
    // The view lies over the target, so the search must look past it, and it calls back with nil
    // when no Button is found. The second quick tap counts as "double", not as another "click",
    // and a hold ends in "up" without a click. After RemoveAllListener a lone "click" proves the
    // old listeners are gone.
    Lua(R"lua(
        local toggle = target:AddComponent(Engine.Toggle)
        local background = element(Engine.Image, 0, 0, 100, 100, target.transform, "Background")
        element(Engine.Image, 0, 0, 100, 100, background.transform, "Checkmark")
        local view = element(Velk.Empty4Raycast, 0, 0, 640, 360)
        local event = Engine.PointerEvent()
        event.position = Engine.Vector2(150, 150)
        for _, class in ipairs{Engine.Toggle, Engine.Button} do
            Velk.Guide.GuideHelper.GetUIRaycastComponentOutGuideView(canvas, event, class, view.transform, hear)
        end
        heardSince{toggle, "nil"}

        local trigger = Velk.Guide.UIGuideTrigger.Get(view.gameObject)
        local function listen()
            trigger:AddClickListener(function() hear("click") end)
            trigger:AddDoubleClickListener(function() hear("double") end)
        end
        listen()
        trigger:AddLongPressListener(hear, function() hear("up") end)
        waitSeconds(1)
        tap(5, 5); tap(5, 5)
        press(5, 5); waitSeconds(0.5); release(5, 5)
        heardSince{"click", "double", 1, "up"}

        trigger:RemoveAllListener()
        listen()
        tap(5, 5)
        heardSince{"click"}
    )lua");
}

}  // namespace
