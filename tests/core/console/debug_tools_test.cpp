/*
 * Drives the in-game console, the script-side immediate GUI and the frame overlays by simulated
 * keys, taps and typed text, then judges them by counting pixels of a colour in the rendered
 * picture. Input takes effect in the frames that follow it, so each helper runs frames after
 * pushing input and before anything is checked. Errors that a test provokes on purpose are
 * collected with TakeError.
 */
#include <nlohmann/json.hpp>

#include "core/bindings.h"
#include "core/console/console_controls.h"
#include "core/overlays/frame_overlays.h"
#include "core/settings/local_storage.h"
#include "platform/files/files.h"
#include "platform/input/input.h"
#include "platform/scene/object_reader.h"
#include "support/picture.h"
#include "support/ui_test.h"

namespace {

using namespace Engine;
using Testing::Picture;

constexpr Color kRed{1, 0, 0}, kYellow{1, 1, 0};

// Runs a stored script function inside OnGUI. Drawing calls made outside that pass raise an error,
// so a script cannot test them by calling draw directly.
struct GuiScript : Component {
    void OnGUI() override { draw(); }
    ScriptFunction draw;
};

struct DebugToolsTest : Testing::UiTest<Bindings::Core> {
    // The prefab must have run a frame before the key arrives. Press and release are both pushed,
    // and FloatButton can be tapped after the two frames that follow. The prefab path is relative
    // to the working directory.
    RuntimeConsole::RuntimeConsole& OpenConsole() {
        const auto document = nlohmann::json::parse(Files::Read("examples/demo/Resources/Prefabs/Console.prefab"));
        auto& console = *Instantiate(ReadTemplate(document, {})).GetComponent<RuntimeConsole::RuntimeConsole>();
        RunFrames();
        Input::Get().PushKey(KeyCode::BackQuote, true);
        Input::Get().PushKey(KeyCode::BackQuote, false);
        RunFrames(2);
        Press("FloatButton");
        return console;
    }

    void Press(const std::string& name) {
        Tap(CenterOf(SceneObject::Find(name)->GetTransform()));
        RunFrames(2);
    }

    // Typed text is added to what the field already holds: after "d.sk", typing "(" leaves
    // "d.sk(".
    void Filter(const std::string& typed) {
        Press("FilterRegex");
        Input::Get().PushText(typed);
        RunFrames();
        Press("Filter");
    }
};

TEST_F(DebugToolsTest, TheConsoleColoursFiltersAndRemembers) {
    auto& console = OpenConsole();
    Debug::LogWarning("low on 内存");
    Debug::LogError("HELP: disk on fire");
    RunFrames(3);
    EXPECT_GT(Picture().Count(kRed, 0.25f), 20);
    EXPECT_GT(Picture().Count(kYellow, 0.25f), 20);

    // The dot makes this a pattern: it matches "disk" in the error but nothing in the warning, so
    // the yellow text must vanish.
    Filter("d.sk");
    EXPECT_GT(Picture().Count(kRed, 0.25f), 20);
    EXPECT_EQ(Picture().Count(kYellow, 0.25f), 0);
    // The field now holds "d.sk(", which is no valid pattern. The list must still show the error
    // line, and the bad pattern is itself reported as an error.
    Filter("(");
    EXPECT_EQ(console.ShownLogs().front().message, "HELP: disk on fire");
    EXPECT_TRUE(TakeError("d.sk(") && TakeError("HELP"));

    // The new console has a new input field, so its text must come from outside the destroyed
    // object. It is the last pattern that worked, not "d.sk(".
    DestroyImmediate(&console.GetSceneObject());
    OpenConsole();
    EXPECT_EQ(SceneObject::Find("FilterRegex")->GetComponent<InputField>()->GetText(), "d.sk");
    Press("Close");
    EXPECT_NE(SceneObject::Find("FloatButton"), nullptr);
}

TEST_F(DebugToolsTest, ScriptsOpenTheConsoleAndItShowsTheColoursOfTheMarkup) {
    const auto document = nlohmann::json::parse(Files::Read("examples/demo/Resources/Prefabs/Console.prefab"));
    SetGlobal("consoleObject", &Instantiate(ReadTemplate(document, {})));
    RunFrames();
    Lua(R"lua(
        local console = consoleObject:GetComponent(RuntimeConsole.RuntimeConsole)
        console.Visible, console.Showing = true, true
        Framework.CLogger.ForceLog("all green", "#00ff00")
        Framework.CLogger.ForceLog("plain, <color=#ff00ff>magenta</color> and plain")
        wait(3)
    )lua");
    constexpr Color kGreen{0, 1, 0}, kMagenta{1, 0, 1};
    EXPECT_GT(Picture().Count(kGreen, 0.25f), 20);
    EXPECT_GT(Picture().Count(kMagenta, 0.25f), 20);
    EXPECT_GT(Picture().Count(Color::white, 0.25f), 100) << "the plain words";
}

TEST_F(DebugToolsTest, ScriptsDrawPanelsAndTheirMistakesAreErrors) {
    // The label text holds bytes that are not valid UTF-8 as well as "%s", 90000 bytes in all. The
    // draw function also ends with groups still open, and the taps below must work all the same.
    Lua(R"lua(
        local Gui = Velk.SimpleGUI
        clicks, checked, typed = 0, false, ""
        function draw()
            Gui.BeginArea(Engine.Rect(0, 0, 300, 200))
            Gui.BeginHorizontal()
            if Gui.Button("A wide button") then clicks = clicks + 1 end
            checked = Gui.Toggle(checked, "A check box")
            Gui.EndHorizontal()
            typed = Gui.TextField(typed)
            Gui.Label(("\255%s"):rep(30000))
            fails("EndVertical does not match", Gui.EndVertical)
            Gui.BeginVertical()
        end
        fails("only during the GUI pass", Gui.Label, "x")
    )lua");
    SceneObject::New().AddComponent<GuiScript>().draw = Eval<ScriptFunction>("draw");
    RunFrames(2);
    // The points are measured from the top, while taps count from the bottom of a 360-high screen:
    // 18 becomes 342. They hit the button, the check box and the text field, in that order, so the
    // field has the focus when the text is pushed.
    for (const Vector2 fromTop : {Vector2{30, 18}, {150, 18}, {30, 45}}) {
        Tap({fromTop.x, 360 - fromTop.y});
        RunFrames(2);
    }
    Input::Get().PushText("hé");
    Lua("wait(2); equal({clicks, checked, typed}, {1, true, 'hé'})");
}

TEST_F(DebugToolsTest, TheFrameRateShowsAndTheMemoryOnlyInDebugBuilds) {
    FrameRateMeter meter;
    meter.Restart();
    // One frame of 0.25 s is still short of the 0.4 s interval, so there is no value yet. The
    // second brings 0.5 s, and 2 frames / 0.5 s gives 4.
    RunFrames(1, 0.25f);
    EXPECT_EQ(meter.Tick(0.4f), std::nullopt);
    RunFrames(1, 0.25f);
    EXPECT_EQ(meter.Tick(0.4f), 4);

    EXPECT_FALSE(SceneObject::New().AddComponent<ShowInfo>().IsEnabled());
    SceneObject::New().AddComponent<ShowFPS>();
    RunFrames(3);
    EXPECT_GT(Picture().Count({0.64f, 0.64f, 0.64f}, {10, 230, 100, 30}, 0.1f), 500);
}

}  // namespace
