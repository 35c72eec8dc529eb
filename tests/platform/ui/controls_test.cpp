/*
 * Plays pointer, touch, key and text input to controls on a canvas and compares what they report
 * with what is expected. Input that is pushed takes effect when frames run, so C++ code that
 * pushes it directly runs frames before it checks. Controls built in C++ are handed to Lua as
 * globals, and most of the checks are made there. Listeners write to a shared Lua list, which each
 * comparison empties, so a check covers only what came since the last one and also fails on events
 * too many.
 */
#include <nlohmann/json.hpp>

#include "platform/input/input.h"
#include "platform/scene/object_reader.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "support/picture.h"
#include "support/thread_time.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using Testing::AddElement;

// Writes one word for each event, so that a single string shows both which events came and their
// order. Take empties it, so each check starts afresh.
struct Recorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler, DragHandler {
    void OnPointerDown(PointerEvent&) override { heard += "down "; }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnPointerClick(PointerEvent& event) override {
        heard += event.button == PointerButton::Right ? "right " : "click ";
    }
    void OnBeginDrag(PointerEvent&) override { heard += "begin "; }
    void OnDrag(PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(PointerEvent&) override { heard += "end "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

class ControlsTest : public Testing::UiTest<> {
protected:
    ControlsTest() {
        // note(tag) makes a listener that appends the tag and the value as text, or the tag alone
        // for an event without a value: "a " with false gives "a false". expectHeard compares the
        // whole list, order included, and then clears it.
        Lua(R"lua(
            heard = {}
            function note(tag) return function(value) heard[#heard + 1] = tag .. (value == nil and "" or tostring(value)) end end
            function expectHeard(expected) equal(heard, expected) heard = {} end
            function control(class, ...) return element(Engine.Image, ...).gameObject:AddComponent(class) end
        )lua");
    }
};

TEST_F(ControlsTest, EventsComeInOrderAndRiseToAllHandlersOfTheNearestObject) {
    auto& outer = AddElement<Recorder>(canvas, "Outer", {0, 0, 300, 300});
    auto& first = AddElement<Recorder>(outer, "Inner", {0, 0, 200, 200});
    // A second handler on the same object must hear everything the first does, while Outer,
    // further up, hears nothing. The Image handles no events itself, so they rise from it to
    // Inner.
    auto& second = first.GetSceneObject().AddComponent<Recorder>();
    AddElement<Image>(first, "Image", {0, 0, 100, 100});

    // A move of 5 is too short to begin a drag and stays a click; the move of 40 below begins one,
    // and still clicks because it ends over the same object.
    Drag({50, 50}, {55, 50}, 2);
    EXPECT_EQ(first.Take(), "down up click ");
    EXPECT_EQ(second.Take(), "down up click ");
    Drag({50, 50}, {90, 50}, 2);
    EXPECT_EQ(first.Take(), "down begin drag drag up click end ");
    // Ends at x = 150, past the Image's edge at 100. Inner is 200 wide but has no graphic there,
    // so the release gives no click.
    Drag({50, 50}, {150, 50}, 1);
    EXPECT_EQ(first.Take(), "down begin drag up end ");

    Press({50, 50});
    // A cancelled touch lets go of the object with an up but must not click it.
    Input::Get().PushTouch(0, TouchPhase::Cancelled, {50, 50});
    RunFrames(2);
    EXPECT_EQ(first.Take(), "down up ");
    // Press and release are both pushed before a frame runs, and neither may be lost.
    Input::Get().PushMouseButton(1, true);
    Input::Get().PushMouseButton(1, false);
    RunFrames(2);
    EXPECT_EQ(first.Take(), "down up right ");
    EXPECT_EQ(outer.Take(), "");
}

// The panel spans x from 0 to 100 and its child from 50 to 150, so 75 meets both, the child first
// as it lies in front, and 125 only the child. A mask on the panel cuts the child off at 100. With
// the panel no longer a target its mask still stands, and the child is hit at 75 alone.
TEST_F(ControlsTest, RaycastsHeedTargetsMasksAndGroups) {
    // Pointer 3 is pressed over the panel and 4 away from it; asked without a number, one pointer
    // over the UI is enough. A released pointer still counts until the next frame, so that code
    // running in the frame of the release can tell where it was. A group that does not block
    // raycasts takes the child out with its panel.
    Lua(R"lua(
        local function hits(x, y)
            local names = {}
            for i, hit in ipairs(canvas:GetComponent(Engine.GraphicRaycaster):Raycast(Engine.Vector2(x, y))) do
                names[i] = hit.gameObject.name
            end
            return names
        end
        local panel = element(Engine.Image, 0, 0, 100, 100, nil, "panel")
        local empty = element(Engine.Text, 50, 0, 100, 100, panel, "empty")
        equal(hits(75, 50), {"empty", "panel"})
        equal(hits(125, 50), {"empty"})
        panel.gameObject:AddComponent(Engine.Mask)
        equal(hits(125, 50), {})
        panel.raycastTarget = false
        equal(hits(75, 50), {"empty"})

        local events = Engine.EventSystem.current
        press(75, 50, 3)
        press(300, 300, 4)
        equal({events:IsPointerOverUi(3), events:IsPointerOverUi(4), events:IsPointerOverUi()}, {true, false, true})
        release(75, 50, 3)
        assert(events:IsPointerOverUi(3))
        wait()
        assert(not events:IsPointerOverUi(3))

        panel.gameObject:AddComponent(Engine.CanvasGroup).blocksRaycasts = false
        equal(hits(75, 50), {})
        events.enabled = false
        equal(Engine.EventSystem.current, nil)
    )lua");
}

TEST_F(ControlsTest, AButtonClicksUnlessItIsSwitchedOffAndMayDestroyItself) {
    // The drag ends at x = 200, off the button, so only the first tap clicks. The button's own
    // switch and the group's each stop clicks, and a disabled group no longer counts. The last
    // listener destroys the canvas in the middle of the click: the note added before it is still
    // heard once, and the second tap finds nothing to click.
    Lua(R"lua(
        local button = control(Engine.Button, 0, 0, 100, 100)
        button.onClick:Add(note("click"))
        tap(50, 50)
        drag(50, 50, 200, 50)
        expectHeard({"click"})

        button.interactable = false
        tap(50, 50)
        button.interactable = true
        local group = canvas.gameObject:AddComponent(Engine.CanvasGroup)
        group.interactable = false
        tap(50, 50)
        expectHeard({})

        group.enabled = false
        button.onClick:Add(function()
            Engine.Object.DestroyImmediate(canvas.gameObject)
            error("after the end")
        end)
        tap(50, 50)
        tap(50, 50)
        expectHeard({"click"})
    )lua");
    // The error is raised after the button is gone, and must still be logged rather than break the
    // input handling.
    EXPECT_TRUE(TakeError("after the end"));
}

TEST_F(ControlsTest, AGroupFromATemplateKeepsExactlyOneToggleOn) {
    // The toggles name their group and checkmark by object within the template. The test works on
    // a copy, so those references have to lead to the copy's own objects.
    SetGlobal("tabs", ReadTemplate(nlohmann::json::parse(R"({
        "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.ToggleGroup"}],
        "children": [
            {"name": "A", "components": [
                {"type": "Engine.RectTransform", "anchoredPosition": [-100, 0]}, {"type": "Engine.Image"},
                {"type": "Engine.Toggle", "isOn": true, "group": {"object": ""}, "checkmark": {"object": "A"}}]},
            {"name": "B", "components": [
                {"type": "Engine.RectTransform", "anchoredPosition": [100, 0]}, {"type": "Engine.Image"},
                {"type": "Engine.Toggle", "group": {"object": ""}}]}]})"),
                                   {}));
    // B lies 100 right of the canvas centre, at x = 420. The first tap turns A off before it
    // reports B on. The second tap and the write of true change nothing, since the group keeps one
    // toggle on, and so report nothing. Only with allowSwitchOff can B go off and leave none on.
    Lua(R"lua(
        local copy = Engine.Object.Instantiate(tabs)
        copy.transform:SetParent(canvas.transform, false)
        local a, b = unpack(copy:GetComponentsInChildren(Engine.Toggle))
        a.onValueChanged:Add(note("a "))
        b.onValueChanged:Add(note("b "))
        tap(420, 180)
        tap(420, 180)
        b.isOn = true
        expectHeard({"a false", "b true"})
        equal(a.checkmark.rendererAlpha, 0)

        a.group.allowSwitchOff = true
        b.isOn = false
        expectHeard({"b false"})
    )lua");
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    SetGlobal("slider", Testing::AddSlider(canvas, {100, 100, 200, 20}));
    // The track runs from x = 100 to 300, so a tap at 150 gives 25. At 158 the pointer is on the
    // handle, which keeps its distance to the pointer: the tap changes nothing, and a drag by 50
    // takes the handle from 150 to 200, value 50. 500 is held to 100, while the repeated 100 and
    // the NaN report nothing. From right to left, 280 is 20 of 200, hence 10. In the last range a
    // quarter of 6e38 above -3e38 is -1.5e38.
    Lua(R"lua(
        slider.maxValue, slider.wholeNumbers = 100, true
        slider.onValueChanged:Add(note(""))
        tap(150, 110)
        tap(158, 110)
        drag(158, 110, 208, 110, 1)
        near(slider.handleRect.position.x, 200)
        near(slider.fillRect.rect.width, 100)
        slider.value = 500
        slider.value = 100
        slider.value = 0 / 0
        slider.direction = Engine.SliderDirection.RightToLeft
        tap(280, 110)
        expectHeard({"25", "50", "100", "10"})

        -- A range of finite numbers may be wider than the largest of them.
        slider.direction, slider.wholeNumbers = Engine.SliderDirection.LeftToRight, false
        slider.minValue, slider.maxValue = -3e38, 3e38
        slider.normalizedValue = 0.25
        near(Engine.Vector3(slider.value / 1e38, slider.normalizedValue, slider.handleRect.position.x),
             Engine.Vector3(-1.5, 0.25, 150))
    )lua");
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersUpToItsLimit) {
    InputField& field = Testing::AddInputField(canvas, {100, 100, 60, 30});
    SetGlobal("field", field);
    const auto type = [&](std::string_view text) {
        Input::Get().PushText(text);
        RunFrames();
    };
    // The limit counts characters, not bytes or UTF-16 units: "a😀c" is full at 3 although it has 4
    // units.
    Lua(R"lua(
        field.characterLimit = 3
        field.onValueChanged:Add(note(""))
        field.onEndEdit:Add(note("end "))
    )lua");
    // No field has been tapped yet, so this text must go nowhere.
    type("ignored");
    Tap(CenterOf(field));
    // The backspace takes the whole 中, then 😀 and c fill the limit and d is dropped. All of it is
    // pushed at once and heard as one change.
    type("a中\b😀cd");
    Input::Get().PushKey(KeyCode::LeftArrow, true);
    RunFrames();
    // The caret stands before c, so the backspace removes 😀 and b takes its place. The newline
    // ends the editing, and the x after it is not entered.
    type("\bb\nx");
    Tap(CenterOf(field));
    // "abcd" is cut to "abc", which is what the field holds already, so no change is heard. A
    // limit of 0 means none. While edited, the box shows the end of a long text, where the caret
    // is; once editing ends it shows the start.
    Lua(R"lua(
        expectHeard({"a😀c", "abc", "end abc"})
        field.text = "abcd"
        field.characterLimit = 0
        field.text = "<b>far too long for the box"
        assert(field.textComponent.text:find("box$") and not field.placeholder.enabled)
        tap(500, 300)
        assert(field.textComponent.text:find("^<b>"))
        expectHeard({field.text, "end " .. field.text})
    )lua");
}

// Each change lays out and hands out the whole text, so a paste that came a character at a time took seconds.
TEST_F(ControlsTest, AnInputFieldHearsAPasteAsOneChange) {
    SetGlobal("field", Testing::AddInputField(canvas, {100, 100, 60, 30}));
    Lua(R"lua(
        field.text = ("x"):rep(20000)
        field.onValueChanged:Add(note(""))
        field:BeginEditing()
    )lua");
    Input::Get().PushText(std::string(20000, 'y'));
    RunFrames();
    // The field holds 20,000 x and then 20,000 y. That only y is shown means the view has followed
    // the caret past the old text.
    Lua(R"lua(
        equal({#heard, heard[1] == field.text, #field.text}, {1, true, 40000})
        assert(field.textComponent.text:find("^y+$"))
    )lua");
}

// A text is drawn at no more than the largest font size, but the field measured the characters at the size it was
// given, and showed fewer of them than fit, with the caret away from their end.
TEST_F(ControlsTest, AnInputFieldMeasuresItsTextAtTheSizeItIsDrawn) {
    SetGlobal("field", Testing::AddInputField(canvas, {0, 100, 640, 200}));
    // Both sizes are beyond the largest that is drawn, so they must show the same characters and
    // the same caret place. The text is emptied before it is set, since writing the same text
    // again would be no change. More than one character must show, or the comparison would prove
    // little.
    Lua(R"lua(
        local label = field.textComponent
        field:BeginEditing()
        local function shown(size)
            label.fontSize = size
            field.text = ""
            field.text = "abcdefghij"
            wait()
            return {label.text, label.transform:GetChild(0).localPosition.x}
        end
        local drawn = shown(500)
        assert(#drawn[1] > 1)
        equal(shown(1000), drawn)
    )lua");
}

TEST_F(ControlsTest, ADropdownSelectsByClicksOnItsItemsOnly) {
    auto& dropdown = AddElement<Dropdown>(canvas, "Dropdown", {100, 200, 100, 20});
    Testing::FurnishDropdown(dropdown);
    SetGlobal("dropdown", dropdown);
    // The button covers the area below y = 195 where the list opens and is added after the
    // dropdown. If a click on the list fell through to it, its note would turn up in the last
    // check.
    Lua(R"lua(
        control(Engine.Button, 0, 0, 640, 195).onClick:Add(note("the button in the way"))
        dropdown.options = {"one", "two", "三"}
        dropdown.onValueChanged:Add(note(""))
        tap(150, 210)
    )lua");
    // The open list has to be drawn over the button as well, not just be hit before it.
    EXPECT_TRUE(Testing::Picture().Shows(190, 190, {1, 1, 0}));
    // Values count from 0, so the third item reports "2". Toggles switched by a script neither
    // select nor close the list; a tap elsewhere closes it without a choice. 99 is held to 2, the
    // present value, and is not heard; -1 is held to 0 and is.
    Lua(R"lua(
        tap(150, 150)
        equal({dropdown.isOpen, dropdown.captionText.text}, {false, "三"})

        tap(150, 210)
        local items = dropdown:GetComponentsInChildren(Engine.Toggle)
        equal({#items, items[3].isOn}, {3, true})
        items[3].isOn, items[1].isOn = false, true
        assert(dropdown.isOpen)
        tap(500, 50)
        assert(not dropdown.isOpen)
        dropdown.value = 99
        dropdown.value = -1
        expectHeard({"2", "0"})
    )lua");
}

// A script that adds its options one at a time: each add copied every option before it, so that the time grew with
// their square, and 20,000 took three seconds, 40,000 twelve.
TEST_F(ControlsTest, ADropdownAddsOptionsInTimeThatGrowsWithThem) {
    const auto secondsToAdd = [&](int count) {
        auto& dropdown = AddElement<Dropdown>(canvas, "Dropdown", {100, 200, 100, 20});
        Testing::FurnishDropdown(dropdown);
        SetGlobal("dropdown", dropdown);
        // Only the additions are timed; building the dropdown and checking its options stay
        // outside.
        const double start = Testing::ThreadSeconds();
        // Doubled braces are fmt's escape for single ones, so each pass hands AddOptions a table
        // of one option.
        Lua(fmt::format("for i = 1, {} do dropdown:AddOptions{{'option ' .. i}} end", count));
        const double took = Testing::ThreadSeconds() - start;
        Lua(fmt::format(R"lua(
            equal({{#dropdown.options, dropdown.options[{0}], dropdown.captionText.text}}, {{{0}, "option {0}", "option 1"}})
        )lua",
                        count));
        return took;
    };
    // The best of two runs of each size keeps a busy machine's pauses out of the ratio; eight times the options take
    // some eight times as long, where a copy of all of them at each addition took sixty-four.
    const double few = std::min(secondsToAdd(2500), secondsToAdd(2500));
    // The bound of 24 leaves threefold room over the expected 8 and stays well under 64; the 0.005
    // s keeps a very small base time from making it too tight.
    EXPECT_LT(std::min(secondsToAdd(20000), secondsToAdd(20000)), 24 * few + 0.005) << few << " s for 2,500";
}

TEST_F(ControlsTest, AScrollViewIsDraggedCoastsAndSpringsBack) {
    SetGlobal("scroll", Testing::AddScrollView(canvas, {0, 0, 200, 200}, {400, 1200}));
    // The content is 1000 higher than the view. The first drag moves it by 100 and, being a drag,
    // does not click the button; it then coasts beyond 180 until a tap stops it. Pulled past its
    // top, the content gives way by only 40, read as 1.04, though the pointer moved 100 in the
    // last step, and it springs back to 1 after the release. When clamped, even a speed of 1e5
    // stops exactly at the end and is set to zero.
    Lua(R"lua(
        scroll.horizontal = false
        control(Engine.Button, 0, 0, 400, 1200, scroll.content).onClick:Add(note("click"))
        drag(100, 20, 140, 120)
        expectHeard({})
        assert(scroll.velocity.y > 400 and scroll.velocity.y <= 500, scroll.velocity.y)
        waitSeconds(0.3)
        equal(scroll.content.anchoredPosition.x, 0)
        assert(scroll.content.anchoredPosition.y > 180)
        tap(100, 100)
        equal(scroll.velocity.y, 0)

        scroll.normalizedPosition = Engine.Vector2(0, 1)
        press(100, 190)
        moveTo(100, 170)
        moveTo(100, 70)
        near(scroll.normalizedPosition.y, 1.04)
        release(100, 70)
        waitSeconds(1.5)
        near(scroll.normalizedPosition.y, 1, 0.00001)

        scroll.movement = Engine.ScrollMovement.Clamped
        scroll.velocity = Engine.Vector2(0, 1e5)
        wait()
        near(scroll.normalizedPosition.y, 0)
        equal(scroll.velocity.y, 0)
    )lua");
}

TEST_F(ControlsTest, AScrollViewReportsWritesAndStaysFinite) {
    SetGlobal("scroll", Testing::AddScrollView(canvas, {0, 0, 200, 200}, {0, 1200}));
    // With 1000 to scroll, 0.75 puts the content at 250, while a width of 0 leaves x at 0 whatever
    // is written. NaN and infinity are dropped without a report. Content as high as the view or
    // lower has nothing to scroll, so dividing by the difference must be avoided: the position
    // reads as the top, 1, and the content stays at 0. The last drag has no content left to move
    // and must simply do no harm.
    Lua(R"lua(
        local V = Engine.Vector2
        wait()
        scroll.onValueChanged:Add(function(position) note("")(position.y) end)
        scroll.normalizedPosition = V(1, 0.75)
        near(scroll.content.anchoredPosition, V(0, 250))
        scroll.normalizedPosition = V(0 / 0, 1 / 0)
        wait(3)
        expectHeard({"0.75"})

        for _, height in ipairs({200, 50, 0}) do
            scroll.content.sizeDelta = V(0, height)
            scroll.normalizedPosition = V(0.5, 0.5)
            near(scroll.normalizedPosition, V(0, 1))
            near(scroll.content.anchoredPosition, V(0, 0))
        end
        Engine.Object.Destroy(scroll.content.gameObject)
        drag(100, 20, 100, 120)
    )lua");
}

}  // namespace
}  // namespace Engine
