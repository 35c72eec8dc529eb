/*
 * Runs the scrolling lists, their transitions and a few related controls inside a real UI, and
 * checks which cells exist, where they stand and which callbacks were heard. Much of the work
 * happens in Lua chunks that reach the C++ objects through globals; what a later chunk needs is a
 * Lua global too, since a local ends with its chunk. A list is initialised before it is given
 * items, and a test often lets frames run between a change and its check, because grids fill their
 * cells over later frames. The expected numbers follow from a view 300 units high, so changing its
 * size means working them out again. Two tests compare the time taken at two sizes and skip where
 * the Lua heap cannot shrink large blocks in place.
 */
#include "platform/runtime/time.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/graphics/image.h"
#include "support/memory_mappings.h"
#include "support/picture.h"
#include "support/thread_time.h"
#include "support/ui_builder.h"
#include "support/ui_test.h"
#include "ui/bindings.h"
#include "ui/lists/circle_loop.h"
#include "ui/lists/fixed_size_scroll_bar.h"
#include "ui/lists/list_transitions.h"
#include "ui/lists/lottery_box.h"
#include "ui/lists/page_view.h"

namespace {

using namespace Engine;
using namespace Framework;
using Testing::AddRect;

/// A view of 200 by 300 at the bottom left of the screen.
struct ListsTest : Testing::UiTest<Bindings::Ui> {
    ListsTest() {
        scroll.horizontal = false;
        SetGlobal("scroll", scroll);
        // `hear` drops its first argument, which for a list's callback is the cell or the
        // receiver, and joins the rest with spaces; scripts that call it themselves pass nil
        // there. `table.concat` raises on booleans, so such values go through `tostring` first.
        // `heardSince` empties the record after comparing, so it covers only the calls since the
        // previous check.
        Lua(R"lua(
            view, content, heard = scroll.gameObject, scroll.content, {}
            function hear(_, ...) heard[#heard + 1] = table.concat({...}, " ") end
            function heardSince(expected) equal(heard, expected); heard = {} end
        )lua");
    }

    // Puts the component on the scroll view's own object, the one Lua knows as `view`, so that
    // lists and transitions added by a test sit side by side on it.
    template <class T>
    T& Add() {
        return scroll.GetSceneObject().AddComponent<T>();
    }

    // Initialised after the base, which provides `canvas`, and before the constructor's body,
    // which already uses it.
    ScrollView& scroll = Testing::AddScrollView(canvas, {0, 0, 200, 300}, {200, 300});
};

// Cells of 90 by 40 with gaps of 10 repeat every 100 by 50 units, two to a line. A view of 300
// touches at most 7 lines, hence no more than 14 cells for 10,000 items. A cell's position is its
// centre: index 51 stands at x = 100 + 45 and y = -25 * 50 - 20 = -1270.
TEST_F(ListsTest, TheGridKeepsFewCellsAndEachShowsItsPlace) {
    // A cell of height 5 with a gap of -5 would advance by nothing, so `Init` refuses it. A page
    // holds 6 lines of 2, and 10,000 / 12 rounds up to 834 pages. Scrolling to 1e9 stops at the
    // end, and with 3 items left the content is shorter than the view, so the offset falls back to
    // 0.
    Lua(R"lua(
        local list, labels = Framework.ScrollRectLoop.Get(view), {}
        fails("not been initialised", function() list.TotalCellNum = 1 end)
        fails("too small", list.Init, list, 1, 100, 5, 0, -5)
        list:InitFix(1, 90, 40, 10, 10, 2, function(cell, index) labels[cell] = index end)
        list.TotalCellNum = 10000
        for _ = 1, 3 do drag(100, 20, 100, 290, 3); waitSeconds(0.2) end
        scroll:StopMovement()
        wait(2)
        assert(list.FirstVisualCellIndex > 50 and content.childCount <= 14)
        for index, cell in pairs(list.RenderCells) do
            local place = cell.rectTransform.localPosition
            equal({labels[cell.rectTransform], place.x, place.y}, {index, index % 2 * 100 + 45, -math.floor(index / 2) * 50 - 20})
        end

        list.VerticalScrollPixel = 1e9
        wait()
        assert(list:IsVisual(9999) and list.TotalPage == 834)
        list.TotalCellNum = 3
        list.VerticalScrollPixel = 50
        wait(2)
        equal({#list.RenderCells, list.VerticalScrollPixel}, {3, 0})
    )lua");
}

// At offset 151 the view spans 151 to 451 and touches cells 1, 2 and 3 of height 150. Cell 0 has
// left and is reused for index 2, reported as "2 0"; index 3 gets a new cell, whose previous index
// is -1. Selecting index 8, out of view, passes nil as the cell.
TEST_F(ListsTest, TheGridReportsPreviousIndicesAndSurvivesItsFill) {
    // The list keeps one closure that calls whatever `fill` currently holds, so the loop at the
    // end can swap in callbacks that refresh, clear or destroy the list in the middle of its own
    // fill.
    Lua(R"lua(
        local list, fill = Framework.ScrollRectLoop.Get(view), hear
        list:Init(1, 200, 150, 0, 0, function(...) fill(...) end, nil, function(cell) hear(nil, tostring(cell and cell.name)) end)
        list.TotalCellNum = 9
        list:SelectCell(0, true)
        wait()
        heardSince{"0 -1", "1 -1"}
        list.VerticalScrollPixel = 151
        list:UpdateCells(false)
        list:UpdateCell(1)
        wait()
        list:SelectCell(2, true); list:SelectCell(8, true)
        heardSince{"2 0", "3 -1", "1 1", "cell2", "nil"}

        for _, mischief in ipairs{list.UpdateVisualCells, list.ClearCells, function() Engine.Object.DestroyImmediate(view) end} do
            fill = function() mischief(list) end
            list.TotalCellNum = 9
            wait(2)
        end
    )lua");
}

// Fills that take longer than a frame's budget, of cells refreshed in every frame: each refresh queued the cells again
// behind those still waiting, so that the queue grew by every frame's shortfall, and the fills lagged ever further.
TEST_F(ListsTest, TheGridQueuesACellThatWaitsToBeFilledOnce) {
    double now = 0;
    // Each reading of the clock moves it on by 4 ms, so fills look slow without the test taking
    // any real time.
    Time::SetRealClock([&] { return now += 0.004; });
    Lua(R"lua(
        local list, fills = Framework.ScrollRectLoop.Get(view), 0
        list:Init(1, 100, 50, 0, 0, function() fills = fills + 1 end)
        list.TotalCellNum = 100
        for _ = 1, 100 do
            list:UpdateVisualCells()
            wait()
        end
        wait(12)
        fills = 0
        wait()
        equal(fills, 0)
    )lua");
}

// Four cells serve a view of three. At offset 150 the first wraps from index 0 to 4. At 1050 the
// cells hold 10 to 13, and back at 850 those at 13 and 12 wrap to 9 and 8. `GetCell` counts from
// the first item in view whichever cell shows it: index 8 has its centre at -850.
TEST_F(ListsTest, TheGameGridWrapsItsCellsInDataOrder) {
    Lua(R"lua(
        local list, broken = Velk.InfiniteScrollView.Get(view), false
        local function fill(cell, index, previous, moved)
            assert(not broken, "broken fill")
            if moved then hear(nil, cell.name, index, previous) end
        end
        fails("a cell at least", list.Init, list, 1, 100, 100, 0, 0, 0, fill)
        list:Init(1, 100, 100, 0, 0, 3, fill)
        list:Dispose()
        list:Init(1, 100, 100, 0, 0, 1, fill)
        list.TotalCellNum = 30
        content.anchoredPosition = Engine.Vector2(0, 150)
        wait()
        heardSince{"itemcell0 4 0"}

        broken, content.anchoredPosition = true, Engine.Vector2(0, 1050)
        wait()
        broken, content.anchoredPosition = false, Engine.Vector2(0, 850)
        wait()
        heardSince{"itemcell0 9 13", "itemcell3 8 12"}
        for i = 0, 3 do equal(list:GetCell(i).transform.anchoredPosition.y, -850 - 100 * i) end
        equal(list:GetCell(4), nil)
    )lua");
    // The error raised in the fill was recorded rather than thrown through `wait`, so the script
    // ran on. The cells had still taken their new indices, as the previous values 13 and 12 heard
    // afterwards show.
    EXPECT_TRUE(TakeError("broken fill"));
}

// Past 2^24 units a float no longer tells whole units apart: at the end of a grid of 100 million items every cell
// in view stood at one place, and at the end of a billion none showed.
TEST_F(ListsTest, AListLongerThanAFloatPlacesExactlyIsRefusedAndOneJustShorterPlacesEveryCell) {
    // Each kind of list gets a scroll view of its own, so that none moves the content of another.
    for (const char* name : {"gameView", "treeView", "linesView"})
        SetGlobal(name, Testing::AddScrollView(canvas, {300, 0, 200, 300}, {200, 300}).GetSceneObject());
    // 670,000 items make 335,000 lines of 50 units; less the last gap of 10 and the view's 300,
    // the end lies at 16,749,690, just under 2^24 = 16,777,216. A refused count leaves the old one
    // in force. For a tree the children of closed roots count as well: 600,000 of 30 units are
    // 18,000,000 and refused, 500,000 are accepted.
    Lua(R"lua(
        local grid = Framework.ScrollRectLoop.Get(view)
        grid:InitFix(1, 90, 40, 10, 10, 2, function() end)
        grid.TotalCellNum = 10
        for _, count in ipairs{1e8, 1e9, 0x7fffffff} do
            fails("can place exactly", function() grid.TotalCellNum = count end)
        end
        equal({grid.TotalCellNum, grid.RankCellNum.y}, {10, 5})
        grid.TotalCellNum = 670000
        grid.VerticalScrollPixel = 1e12
        wait(2)
        local shown = 0
        for index, cell in pairs(grid.RenderCells) do
            equal(content.anchoredPosition.y + cell.rectTransform.localPosition.y,
                  16749690 - math.floor(index / 2) * 50 - 20)
            shown = shown + 1
        end
        equal(shown, 14)

        local game = Velk.InfiniteScrollView.Get(gameView)
        game:Init(1, 100, 100, 0, 0, 1, function() end)
        game.TotalCellNum = 10
        fails("can place exactly", function() game.TotalCellNum = 1e9 end)
        equal(game.TotalCellNum, 10)

        local function root(length, children)
            return {rootType = 0, rootIndex = 0, rootLength = length, childNodeType = 1, childNodeLength = 30,
                    childNodeCountEachLine = 1, childNodeCount = children, isExpanded = false}
        end
        local tree = Framework.TreeLoop.Get(treeView)
        tree:Init(1, function() end, nil, function() end)
        fails("can place exactly", tree.UpdateTreeInfoList, tree, {root(40, 600000)})
        fails("can place exactly", tree.UpdateTreeInfoList, tree, {root(2e9, 0)})
        tree:UpdateTreeInfoList{root(40, 500000)}

        local lines = Velk.InfiniteIrregularScrollView.Get(linesView)
        lines:Init(1, {Velk.IrregularInfo(0, 100, 0)}, function() end)
        fails("can place exactly", lines.UpdateIrregularInfo, lines, {Velk.IrregularInfo(0, 2e7, 0)}, true, false)
        equal(#lines.InfoList, 1)
        -- A script keeps its records, and may lengthen one after the list took it.
        lines.InfoList[1].lineWidth = 2e7
        fails("can place exactly", lines.UpdateCells, lines, true, false)
    )lua");
}

TEST_F(ListsTest, LinesOfAnyLengthReuseCellsOfTheirType) {
    Lua(R"lua(
        local list, lines, types = Velk.InfiniteIrregularScrollView.Get(view), {}, {}
        for i = 1, 100 do lines[i] = Velk.IrregularInfo(i % 2, 50, "p") end
        list:Init(1, lines, function(self, cell, index, type, param)
            equal({types[cell] or type, param}, {type, "p"})
            types[cell] = type
            hear(nil, index)
            if index == self.fatal then list:Clear() end
        end, {fatal = 21})
        list:UpdateCells(true, false)
        heardSince{"0", "1", "2", "3", "4", "5"}
        content.anchoredPosition = Engine.Vector2(0, 75)
        wait()
        heardSince{"6", "7"}
        equal({content.childCount, list:GetRenderCell(0), list:GetRenderCell(7).localPosition.y}, {7, nil, -375})
        fails("no line 100", list.UpdateCell, list, 100)

        list.VerticalScrollPixel = 1010
        heardSince{"20", "21"}
        equal({list.HasInit, content.childCount}, {false, 0})
    )lua");
}

// A cell was taken from the pool of its type once every destroyed cell had been dropped from the whole pool, so that a
// jump that brought 20,000 lines from the pool into view took a second.
TEST_F(ListsTest, LinesComeFromTheirPoolInTimeThatGrowsWithThem) {
    if (!Testing::ShrinkingAMappingSparesWhatFollows())
        GTEST_SKIP() << Testing::kShrinkingLosesWhatFollows
                     << ", and the registry references of tens of thousands of lines make the Lua heap shrink its "
                        "large blocks";
    // Each jump brings every line in view from the pool; the best of the jump away and the jump back keeps a busy
    // machine's pauses out of the ratio.
    const auto secondsToJump = [&](int count) {
        // Lines of one unit in a view `count` units high put about `count` lines in view. With
        // twice as many lines in all, a jump by `count` replaces nearly all of them at once.
        auto& tall =
            Testing::AddScrollView(canvas, {0, 0, 200, static_cast<float>(count)}, {200, static_cast<float>(count)});
        tall.horizontal = false;
        SetGlobal("tall", tall);
        Lua(fmt::format(R"lua(
            tallList, lines = Velk.InfiniteIrregularScrollView.Get(tall.gameObject), {{}}
            for i = 1, {} do lines[i] = Velk.IrregularInfo(0, 1, 0) end
            tallList:Init(1, lines, function() end)
            tallList:UpdateCells(true, false)
            cells = tall.content.childCount
        )lua",
                        2 * count));
        double best = Math::kInfinity;
        for (const int offset : {count, 0}) {
            const double start = Testing::ThreadSeconds();
            // Setting the offset refills the view within the call, so the measured span needs no
            // frame.
            Lua(fmt::format("tallList.VerticalScrollPixel = {}", offset));
            best = std::min(best, Testing::ThreadSeconds() - start);
        }
        // An unchanged number of children shows that the jumps reused cells and created none,
        // which is what the timing is meant to measure.
        Lua("equal(tall.content.childCount, cells)");
        DestroyImmediate(&tall.GetSceneObject());
        return best;
    };
    // Eight times the lines take some eight times as long, where dropping the dead from each pool took sixty-four.
    const double few = secondsToJump(1250);
    // Linear growth gives a factor of 8 and quadratic growth 64; 24 lies well apart from both. The
    // constant 5 ms keeps a very short first measure from making the limit too tight.
    EXPECT_LT(secondsToJump(10000), 24 * few + 0.005) << few << " s for 1,250";
}

// Node -1 stands for the root itself. A root with 7 children has nodes 0 to 6, so selecting node 7
// is not heard. The index 7.9 is cut to 7 in the cell names. A second `Expand` replaces the first,
// whose callback is never called. A million children on one line would all be in view together, so
// opening that root is refused.
TEST_F(ListsTest, ATreeCutsTheLineThatIsHalfOpen) {
    // The 7 children fill 3 lines of 30, 90 units in all. A ratio of -0.5 shows the last 45 of
    // them: node 6, at -115 when fully open, moves up by 45 to -70, and node 0 has no cell.
    Lua(R"lua(
        tree = Framework.TreeLoop.Get(view)
        tree:Init(1, function(cell, type, root, node)
            if cell.childCount > 0 then return end
            local face = element(Engine.Image, 0, 0, 66, 30, cell)
            face.rectTransform.anchorMin, face.rectTransform.anchorMax = Engine.Vector2(0, 1), Engine.Vector2(0, 1)
            face.rectTransform.anchoredPosition = Engine.Vector2(33, -15)
            face.color = node < 0 and Engine.Color(0, 0, 1) or Engine.Color(1, 0, 0)
        end, nil, function(cell) hear(nil, cell.name) end)
        local function root(index, perLine, count)
            return {rootType = 0, rootIndex = index, rootLength = 40, childNodeType = 1, childNodeLength = 30,
                    childNodeCountEachLine = perLine, childNodeCount = count, isExpanded = false}
        end
        tree:UpdateTreeInfoList{root(0, 1e6, 1e6)}
        fails("too many", tree.Expand, tree, 0, false)
        tree:UpdateTreeInfoList{root(7.9, 3, 7), root(1, 0, 0)}
        fails("a child at least", tree.UpdateTreeInfoList, tree, {root(0, 0, 1)})
        fails("the field", tree.UpdateTreeInfoList, tree, {{rootType = 0}})
        fails("no root 2", tree.Expand, tree, 2, false)

        tree:Expand(0, true, 1, function() hear(nil, "replaced") end)
        tree:Expand(0, true, nil, function() hear(nil, "open") end)
        waitSeconds(1.1)
        tree:SelectCell(0, 6, true); tree:SelectCell(0, -1, true); tree:SelectCell(0, 7, true)
        heardSince{"open", "Node_7_6", "Root7"}

        tree.InfoList[1].ChildMaskRatio = -0.5
        tree:UpdateCells(true, false)
        equal({tree:GetRenderCellRect(0, 0), tree:GetRenderCellRect(0, 6).localPosition.y}, {nil, -70})
        tree.InfoList[1].ChildMaskRatio = 0.5
        tree:UpdateCells(true, false)
        wait()
    )lua");
    // Counts red along a column one pixel wide through the middle child of each line. At a ratio
    // of 0.5 the first 45 units show: the whole first line of 30 and the upper 15 of the second.
    EXPECT_EQ(Testing::Picture().Count({1, 0, 0}, {100, 0, 1, 300}), 30 + 15);
    // The view is destroyed one frame after the shrink begins, and the second that follows gives
    // anything still scheduled the chance to run without it.
    Lua("tree:Shrink(0, true); wait(); Engine.Object.Destroy(view); waitSeconds(1)");
}

// Four times the roots take about four times as long to open by a list of them, not sixteen: each root was sought
// through the whole list. Processor time, the best of three tries: sorted, the list measured 4 times; searched
// through, 15.
TEST_F(ListsTest, ATreeOpensTheListedRootsInTimeThatGrowsWithThem) {
    // Roots are listed by their place counted from zero, not by `rootIndex`, which starts at 1
    // here: 3 and 1 open the fourth and second. Duplicates and places outside the list, such as -1
    // and 99, change nothing. An animated opening starts at a ratio of -1, while an immediate one
    // sets 1 and closes the others to 0.
    Lua(R"lua(
        tree = Framework.TreeLoop.Get(view)
        tree:Init(1, function() end, nil, function() end)
        function useRoots(count)
            local roots = {}
            for i = 1, count do
                roots[i] = {rootType = 0, rootIndex = i, rootLength = 40, childNodeType = 1, childNodeLength = 30,
                            childNodeCountEachLine = 1, childNodeCount = 1, isExpanded = false}
            end
            tree:UpdateTreeInfoList(roots)
        end
        local function ratios()
            local all = {}
            for i, root in ipairs(tree.InfoList) do all[i] = root.ChildMaskRatio end
            return all
        end
        useRoots(5)
        tree:ExpandOnly(true, {3, -1, 1, 3, 99})
        equal(ratios(), {0, -1, 0, -1, 0})
        tree:ExpandOnly{4}
        equal(ratios(), {0, 0, 0, 0, 1})
    )lua");

    // The checks on five roots have already run at this point; only the timing depends on the
    // heap.
    if (!Testing::ShrinkingAMappingSparesWhatFollows())
        GTEST_SKIP() << Testing::kShrinkingLosesWhatFollows
                     << ", and the registry references of tens of thousands of roots make the Lua heap shrink its "
                        "large blocks";
    Lua(R"lua(
        local function secondsToOpen(count)
            useRoots(count)
            local listed = {}
            for i = count - 1, 0, -2 do listed[#listed + 1] = i end
            local best = math.huge
            for _ = 1, 3 do
                local start = os.clock()
                tree:ExpandOnly(listed)
                best = math.min(best, os.clock() - start)
            end
            return best
        end
        local once, fourTimes = secondsToOpen(10000), secondsToOpen(40000)
        assert(fourTimes < 12 * once, once .. " s for 10,000 roots, " .. fourTimes .. " s for four times as many")
    )lua");
}

// A second focus replaces the first, whose callback is dropped. Cells of 100 put index 6 at offset
// 600, with 6, 7 and 8 in view.
TEST_F(ListsTest, TransitionsFocusDockAndLock) {
    auto& list = Add<ScrollRectLoop>();
    list.Init(ScrollDir::Vertical, {200, 100}, {}, {}, {});
    list.SetTotalCellNum(12);
    auto& transition = Add<ScrollRectTransition>();
    std::string trace;
    transition.FocusCell(1, true, [&] { trace += "dropped "; });
    transition.FocusCell(6, true, [&] { trace += "focused "; });
    RunSeconds(2);
    EXPECT_NEAR(list.Offset(1), 600, 0.01f);
    EXPECT_TRUE(list.IsVisual(8));

    transition.IsMoveDock = true;
    transition.dockAction = [&](int dock) { trace += std::to_string(dock); };
    Drag({100, 280}, {100, 160});
    RunSeconds(2);
    // A drag of 120 with docking on ends a whole view of 300 back from 600, not where the pointer
    // let go.
    EXPECT_NEAR(list.Offset(1), 300, 0.01f);
    EXPECT_EQ(trace, "focused 12");

    auto& lock = Add<ScrollRectLock>();
    lock.BeforeLock();
    list.SetTotalCellNum(14);
    lock.LockPosition();
    // The lock keeps the distance to the end: 1200 - 300 = 900 before the two new cells, so 1400 -
    // 900 = 500 after them.
    EXPECT_NEAR(list.Offset(1), 500, 0.01f);
}

TEST_F(ListsTest, LinesAndRootsAreScrolledTo) {
    auto& lines = Add<IrregularLoop>();
    lines.Init(ScrollDir::Vertical, {});
    auto& appender = Add<IrregularTransition>();
    for (int i = 0; i < 5; ++i) appender.AppendCell(std::make_shared<IrregularInfo>(0, 100, Value()), true);
    RunSeconds(2);
    // Five lines of 100 are 500 units long, which leaves 200 to scroll in a view of 300.
    EXPECT_NEAR(lines.Offset(1), 200, 0.01f);
    // The tree that follows uses the same scroll view, so the lines give up its content first.
    lines.Clear();

    auto& tree = Add<TreeLoop>();
    // Three entries that share one record. An open root takes 40 + 7 * 30 = 250 units, so root 1
    // starts at 250.
    tree.Init(ScrollDir::Vertical, {3, std::make_shared<TreeRootInfo>(0, 0, 40, 1, 30, 1, 7, true)}, {});
    Add<TreeTransition>().FocusRoot(1, false);
    EXPECT_NEAR(tree.Offset(1), 250, 0.01f);
}

// Eight places on a circle of radius 100 lie 45 degrees apart, which is the turn returned for
// selecting item 6 when 5 was current. Three of the places fall within the viewport, so three
// cells are filled.
TEST_F(ListsTest, AReleasedWheelDocksAndKeepsItsSelection) {
    scroll.movement = ScrollMovement::Unrestricted;
    RectTransform& circle = AddRect(scroll, "Circle", {0, 50, 200, 200});
    RectTransform& viewPort = RectTransform::Of(SceneObject::New("ViewPort", &circle));
    viewPort.SetAnchoredPosition({100, 0});
    viewPort.SetSizeDelta({100, 200});
    Add<CircleLoopTransition>();
    auto& wheel = Add<CircleLoop>();
    std::map<int, RectTransform*> cells;
    std::string trace;
    wheel.Init(ScrollDir::Vertical, ScrollRotateDir::CW, 8, 100, 0,
               {[&](RectTransform* cell, int item, int) { cells[item] = cell; },
                [&](bool changed, RectTransform* cell, int, int item, RectTransform*, int, int) {
                    trace += fmt::format("{} {} {}, ", changed, cell != nullptr, item);
                }});
    wheel.Refresh(20, 0, 5, true, false);
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_NEAR(wheel.SelectCellByListIndex(6), 45, 0.01f);

    Drag({100, 10}, {100, 290}, 100);
    RunSeconds(4);
    // Item 4 rests exactly on the place at the right of the circle, so the wheel came to a stop on
    // a place and not between two. The second report has no cell and no change: item 6 was turned
    // out of view but stays selected.
    EXPECT_LT(Distance(cells.at(4)->AnchoredPosition(), {100, 0}), 0.1f);
    EXPECT_EQ(trace, "true true 6, false false 6, ");
}

TEST_F(ListsTest, PagesSnapWithHysteresis) {
    for (int i = 0; i < 5; ++i) AddRect(*scroll.content, "Page", {0, 0, 200, 300});
    scroll.content->SetSizeDelta({1000, 300});
    // The fixture turned horizontal scrolling off, and these pages lie side by side.
    scroll.horizontal = true;
    auto& pages = Add<Velk::UIElasticScroll>();
    pages.endNormalized = 1;
    pages.smoothSpeed = 10;
    SetGlobal("pages", pages);
    Lua(R"lua(
        pages:AddEndDragListener(function(page) hear(nil, page) end)
        pages:SetTargetIndex(2)
        for _, case in ipairs{{0.6, 0.5}, {0.63, 0.75}, {0.64, 0.75}} do
            press(150, 100); moveTo(130, 100)
            equal(pages:GetTargetIndex(), -1)
            scroll.normalizedPosition = Engine.Vector2(case[1], 1)
            release(130, 100)
            waitSeconds(2)
            near(scroll.normalizedPosition.x, case[2])
        end
        heardSince{"2", "3", "3"}
    )lua");
}

// The curves give speeds over time: up to 900 within a second, then from 900 down to 300. The stop
// is requested after half a second, while the reel is still speeding up. Ten items are numbered 0
// to 9, so 10 is refused and the reel turns on until the valid request; it then reports once, with
// item 7 on the face at rest at 0.
TEST_F(ListsTest, TheReelLandsItsTargetAndTheScrollBarFollows) {
    RectTransform& box = AddRect(canvas, "Reel", {300, 0, 100, 100});
    RectTransform::Of(SceneObject::New("Face", &box));
    auto& reel = box.GetSceneObject().AddComponent<Velk::UILotteryBox>();
    reel.startCurve = AnimationCurve::Linear(0, 0, 1, 900);
    reel.stopCurve = AnimationCurve::Linear(0, 900, 1, 300);
    reel.stopMinSpeed = 300;
    SetGlobal("reel", reel);
    Lua(R"lua(
        local shown = {}
        reel:StartRotate(10, function(child, item) shown[child] = item end)
        waitSeconds(0.5)
        fails("no item 10", reel.StopRotate, reel, print, 10)
        reel:StopRotate(function() hear(nil, "stopped") end, 7)
        waitSeconds(7)
        heardSince{"stopped"}
        local face = reel.transform:GetChild(0)
        equal({shown[face.gameObject], face.anchoredPosition.y}, {7, 0})
    )lua");

    // Content of 1000 in a view of 300 has 700 units to scroll, so the expected 500 is well inside
    // the range and not a limit that any long drag would reach.
    scroll.content->SetSizeDelta({200, 1000});
    auto& handle =
        Testing::AddElement<Image>(AddRect(canvas, "Track", {500, 100, 40, 200}), "Handle", {0, -20, 40, 40});
    handle.GetSceneObject().AddComponent<Velk::FixedSizeScrollBar>().targetContent = scroll.content;
    RunFrames();
    Drag({520, 315}, {520, 205}, 11);
    EXPECT_NEAR(scroll.content->AnchoredPosition().y, 500, 60);
}

}  // namespace
