#include "platform/debug_gui/debug_gui.h"

#include "platform/scene/scene_object.h"
#include "support/picture.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

constexpr Color kPlate{1, 0, 1};

/// A window that remembers where it has been dragged, with a scroll view of more lines than it has room for, and
/// a coloured label of a place of its own.
struct Panel : Component {
    void OnGUI() override {
        place = DebugGui::BeginWindow(1, place, "Panel 面板");
        DebugGui::BeginScrollView();
        for (int line = 0; line < 40; ++line) DebugGui::Label("line 行", {.fontSize = 16, .textColor = Color::white});
        DebugGui::EndScrollView();
        DebugGui::EndWindow();
        DebugGui::Label({500, 300, 100, 40}, "plate", {.fontSize = 20, .background = kPlate});
    }
    Rect place{20, 20, 200, 150};
};

using DebugGuiTest = Testing::UiTest<>;

TEST_F(DebugGuiTest, AWindowIsDraggedByItsTitleAndClipsItsScrollView) {
    Panel& panel = SceneObject::New().AddComponent<Panel>();
    RunFrames(2);
    // The GUI counts from the top left, the screen from the bottom left.
    const auto fromTop = [](float x, float y) { return Vector2{x, 360 - y}; };
    EXPECT_GT(Testing::Picture().Count(Color::white, {20, 360 - 170, 200, 150}, 0.1f), 100);
    EXPECT_EQ(Testing::Picture().Count(Color::white, {0, 0, 400, 360 - 175}, 0.1f), 0) << "lines below the window";
    EXPECT_GT(Testing::Picture().Count(kPlate, {500, 20, 100, 40}), 3000);

    Press(fromTop(60, 28));
    for (int step = 1; step <= 5; ++step) MoveTo(fromTop(60 + 30 * step, 28 + 20 * step));
    Release(fromTop(210, 128));
    RunFrames(2);
    EXPECT_EQ(panel.place, (Rect{170, 120, 200, 150}));
    EXPECT_EQ(Testing::Picture().Count(Color::white, {20, 360 - 110, 140, 80}, 0.1f), 0) << "where it was";
}

}  // namespace
}  // namespace Engine
