#include "ui/lists/bindings.h"

#include "core/scene/attach.h"
#include "platform/binding/registry.h"
#include "ui/lists/circle_loop.h"
#include "ui/lists/fixed_size_scroll_bar.h"
#include "ui/lists/infinite_scroll_view.h"
#include "ui/lists/list_transitions.h"
#include "ui/lists/lottery_box.h"
#include "ui/lists/page_view.h"

namespace Framework {

using namespace Engine;
using Function = const ScriptFunction&;
using Table = const ScriptTable&;

namespace {

template <class T>
void DeclareScrolling(ClassBuilder<T>& builder) {
    for (const int axis : {0, 1}) {
        builder.Property(
            axis == 0 ? "HorizontalScrollPixel" : "VerticalScrollPixel", [axis](T& self) { return self.Offset(axis); },
            [axis](T& self, float offset) { self.SetOffset(axis, offset); }, kScripts);
    }
    builder.Property("NormalizedScrollPos", &T::NormalizedScrollPos, &T::SetNormalizedScrollPos, kScripts)
        .ReadOnly("HasInit", &T::HasInit)
        .ReadOnly("Direction", &T::Direction)
        /// (position)
        .Method("OnScrollRectValueChange", &T::OnScrollRectValueChange, Defaults(Vector2{}))
        .Method("UpdateCells", &T::UpdateCells)
        .Method("ClearCells", &T::ClearCells)
        .Method("Clear", &T::Clear);
}

/// The game layer's lists add a new component at each Get, and have a direction of their own that is only numbers.
template <class T>
ClassBuilder<T> DeclareGameList(Registry& registry, const std::string& name) {
    /// The directions that the list scrolls in, as numbers.
    registry.StaticClass(name + ".ScrollDir").Constant("Horizontal", 0).Constant("Vertical", 1).Constant("None", 2);
    return registry.Class<T, Component>(name).Static(
        "Get", [](SceneObject& object) -> T& { return object.AddComponent<T>(); });
}

void BindGrid(Registry& registry) {
    using List = ScrollRectLoop;
    using Fill = decltype(List::Fill::native);
    using Select = decltype(List::Select::native);
    registry.Class<List, Component>("Framework.ScrollRectLoop")
        .With(kGet)
        .With(DeclareScrolling<List>)
        /// Calls `fill(cell: Engine.RectTransform, index: integer, previousIndex: integer)` when a cell takes a new
        /// place, -1 the previous index of a new cell and `index` again for a refresh, and `select(cell:
        /// Engine.RectTransform, isSelected: boolean)` when a cell is selected or no longer is. With receivers,
        /// each gets its receiver first.
        .Method("Init", [](List& self, ScrollDir direction, Vector2 size, Vector2 spacing, Fill fill,
                           Select select) { self.Init(direction, size, spacing, {fill}, {select}); })
        .Method("Init",
                [](List& self, ScrollDir direction, float width, float height, float spacingH, float spacingV,
                   Function fill, Table fillTarget, Function select, Table selectTarget) {
                    self.Init(direction, {width, height}, {spacingH, spacingV}, {{}, {fill, fillTarget}},
                              {{}, {select, selectTarget}});
                })
        /// As `Init`, with `perLine` cells to a line: `fill(cell: Engine.RectTransform, index: integer,
        /// previousIndex: integer)` and `select(cell: Engine.RectTransform, isSelected: boolean)`.
        .Method(
            "InitFix",
            [](List& self, ScrollDir direction, Vector2 size, Vector2 spacing, int perLine, Fill fill, Select select) {
                self.FixLineWidth(direction, size, spacing, perLine);
                self.Init(direction, size, spacing, {fill}, {select});
            })
        .Method("InitFix",
                [](List& self, ScrollDir direction, float width, float height, float spacingH, float spacingV,
                   int perLine, Function fill, Table fillTarget, Function select, Table selectTarget) {
                    self.FixLineWidth(direction, {width, height}, {spacingH, spacingV}, perLine);
                    self.Init(direction, {width, height}, {spacingH, spacingV}, {{}, {fill, fillTarget}},
                              {{}, {select, selectTarget}});
                })
        /// (direction, cellSize, cellSpacing, perLine)
        .Method("_InitFix", &List::FixLineWidth)
        .Property("TotalCellNum", &List::TotalCellNum, &List::SetTotalCellNum, kScripts)
        .Constant("DefaultScrollPosition", List::DefaultScrollPos)
        .ReadOnly("RenderCells", [](List& self) { return ViewOf(self, self.renderCells); })
        .ReadOnly("CurrPage", &List::CurrPage)
        .ReadOnly("TotalPage", &List::TotalPage)
        .ReadOnly("FirstVisualCellIndex", &List::FirstVisualCellIndex)
        .ReadOnly("CellSizeAndSpace", &List::CellSizeAndSpace)
        .ReadOnly("RankCellNum", &List::RankCellNum)
        .Field("enableSeparateFrameUpdate", &List::enableSeparateFrameUpdate, kScriptsAndContent)
        /// `BeginDragCallback(event: Engine.PointerEvent)`, when a drag of the list begins.
        .Field("BeginDragCallback", &List::BeginDragCallback, kScripts)
        /// `EndDragCallback(event: Engine.PointerEvent)`, when it ends.
        .Field("EndDragCallback", &List::EndDragCallback, kScripts)
        .Method("UpdateCell", &List::UpdateCell)
        .Method("UpdateVisualCells", &List::UpdateVisualCells)
        .Method("IsVisual", &List::IsVisual)
        .Method("SelectCell", &List::SelectCell)
        .Method("RemoveUpdateDelegate", &List::RemoveUpdateDelegate)
        .Method("OnBeginDrag", &List::OnBeginDrag)
        .Method("OnEndDrag", &List::OnEndDrag);

    using Velk::InfiniteScrollView;
    DeclareGameList<InfiniteScrollView>(registry, "Velk.InfiniteScrollView")
        .Property("HasInit", &InfiniteScrollView::HasInit, &InfiniteScrollView::SetHasInit, kScripts)
        .Property("TotalCellNum", &InfiniteScrollView::TotalCellNum, &InfiniteScrollView::SetTotalCellNum, kScripts)
        .Field("TotalVisibleCellNum", &InfiniteScrollView::TotalVisibleCellNum, kScripts)
        /// Calls `cellUpdateHandler(cell: Engine.RectTransform, index: integer, previousIndex: integer, moved:
        /// boolean)` for every cell whenever the first line changes, also for indices past `TotalCellNum`, which
        /// the handler should hide.
        .Method("Init", &InfiniteScrollView::Init)
        .Method("GetCell", &InfiniteScrollView::GetCell)
        .Method("Dispose", &InfiniteScrollView::Dispose);
}

void BindIrregular(Registry& registry) {
    using List = Velk::InfiniteIrregularScrollView;
    using Line = Velk::IrregularInfo;
    registry.Class<Line>("Velk.IrregularInfo")
        .Constructor<int, int, Value>()
        .Field("type", &Line::type, kScripts)
        .Field("lineWidth", &Line::lineWidth, kScripts)
        .Field("param", &Line::param, kScripts);
    DeclareGameList<List>(registry, "Velk.InfiniteIrregularScrollView")
        .With(DeclareScrolling<List>)
        /// Calls `fill(cell: Engine.RectTransform, index: integer, type: integer, param: any)` when a line's cell
        /// takes its place, with the line's type and parameter; with a receiver, it comes first.
        .Method("Init",
                [](List& self, ScrollDir direction, List::Lines lines, decltype(List::fill.native) fill) {
                    self.fill.native = std::move(fill);
                    self.Init(direction, std::move(lines));
                })
        .Method("Init",
                [](List& self, ScrollDir direction, List::Lines lines, Function fill, Table fillTarget) {
                    self.fill.script = {fill, fillTarget};
                    self.Init(direction, std::move(lines));
                })
        .Constant("DefaultPosition", List::DefaultScrollPos)
        .ReadOnly("RenderCells", [](List& self) { return ViewOf(self, self.renderCells); })
        .ReadOnly("InfoList", &List::InfoList)
        /// (index)
        .Method("GetRenderCell", &List::GetRenderCellRect)
        .Method("UpdateIrregularInfo", &List::UpdateIrregularInfo)
        .Method("UpdateCell", &List::UpdateCell)
        .Method("GetRenderCellRect", &List::GetRenderCellRect);
    registry.Class<IrregularLoop, Component>("Framework.IrregularLoop", kContent);
}

void BindTree(Registry& registry) {
    using Handlers = TreeLoop::Handlers;
    registry.Class<TreeNodeInfo>("Framework.TreeNodeInfo")
        .Constructor<int, int, int, int, int>()
        .ReadOnly("rootType", &TreeNodeInfo::rootType)
        .ReadOnly("rootIndex", &TreeNodeInfo::rootIndex)
        .ReadOnly("type", &TreeNodeInfo::type)
        .ReadOnly("index", &TreeNodeInfo::index)
        .ReadOnly("length", &TreeNodeInfo::length);
    registry.Class<TreeRootInfo, TreeNodeInfo>("Framework.TreeRootInfo")
        .Constructor<int, int, int, int, int, int, int, bool>()
        .Field("ChildMaskRatio", &TreeRootInfo::ChildMaskRatio, kScripts);

    const auto opensTo = [](float ratio) {
        return [ratio](TreeLoop& self, int root, bool hasTransition, float time, Callback<> onComplete) {
            self.Open(root, ratio, hasTransition, time, std::move(onComplete));
        };
    };
    const auto timed = Defaults(TreeLoop::DefaultTweenTime, nullptr);
    registry.Class<TreeLoop, Component>("Framework.TreeLoop")
        .With(kGet)
        .With(DeclareScrolling<TreeLoop>)
        /// Calls `fill(cell: Engine.RectTransform, type: integer, root: integer, node: integer)` when a cell takes
        /// its place, `node` -1 for a root itself, and `select(cell: Engine.RectTransform, isSelected: boolean)`;
        /// each gets its receiver first. The form with roots calls `fillRoot(cell: Engine.RectTransform, type:
        /// integer, root: integer)` for a root's cell and `fillNode(cell: Engine.RectTransform, type: integer,
        /// root: integer, node: integer)` for a node's.
        .Method("Init",
                [](TreeLoop& self, ScrollDir direction, Function fill, Table fillTarget, Function select,
                   Table selectTarget) {
                    self.Init(direction, {}, {.fill = {fill, fillTarget}, .select = {select, selectTarget}});
                })
        .Method("Init",
                [](TreeLoop& self, ScrollDir direction, TreeLoop::Roots roots, decltype(Handlers::fillRoot) fillRoot,
                   decltype(Handlers::fillNode) fillNode) {
                    self.Init(direction, std::move(roots), {fillRoot, fillNode});
                })
        .Method("UpdateTreeInfoList", &TreeLoop::UpdateTreeInfoList)
        .Method("UpdateTreeInfoList",
                [](TreeLoop& self, const std::vector<ScriptTable>& tables) {
                    TreeLoop::Roots roots;
                    for (Table table : tables) roots.push_back(TreeRootInfo::Read(table));
                    self.UpdateTreeInfoList(std::move(roots));
                })
        /// (root, hasTransition, time, onComplete)
        /// Opens the root's nodes, and calls `onComplete()` once they are open.
        .Method("Expand", opensTo(1), timed)
        /// (root, hasTransition, time, onComplete)
        /// Closes the root's nodes, and calls `onComplete()` once they are closed.
        .Method("Shrink", opensTo(0), timed)
        /// Opens the root's nodes towards the start, and calls `onComplete()` once they are open.
        .Method(
            "ExpandReverse",
            [](TreeLoop& self, int root, float time, Callback<> onComplete) {
                self.Open(root, -1, true, time, std::move(onComplete));
            },
            timed)
        .Method("ExpandOnly", &TreeLoop::ExpandOnly)
        .Method("SelectCell", &TreeLoop::SelectCell)
        .Method("ExpandOnly", [](TreeLoop& self, std::vector<int> roots) { self.ExpandOnly(false, std::move(roots)); })
        .Method("GetRenderCellRect", [](TreeLoop& self, int index) { return self.GetRenderCellRect(index); })
        .Method("GetRenderCellRect",
                [](TreeLoop& self, int root, int node) { return self.GetRenderCellRect(root, node); })
        .ReadOnly("InfoList", &TreeLoop::InfoList);
}

void BindCompanions(Registry& registry) {
    registry.Class<ListTransition, Component>("Framework.ListTransition", kContent)
        .Field("smoothTime", &ListTransition::smoothTime, kContent);
    registry.Class<ScrollRectTransition, ListTransition>("Framework.ScrollRectTransition", kContent)
        .Field("DragMoveNextRatio", &ScrollRectTransition::DragMoveNextRatio, kContent);
    registry.Class<IrregularTransition, ListTransition>("Framework.IrregularTransition", kContent);
    registry.Class<TreeTransition, ListTransition>("Framework.TreeTransition", kContent);
    registry.Class<ScrollRectLock, Component>("Framework.ScrollRectLock", kContent)
        .Field("lockForever", &ScrollRectLock::lockForever, kContent)
        .Field("lockThreshold", &ScrollRectLock::lockThreshold, kContent);
    registry.Class<CircleLoop, Component>("Framework.CircleLoop", kContent)
        .Field("sensitivity", &CircleLoop::sensitivity, kContent)
        .Field("dockMinSpeed", &CircleLoop::dockMinSpeed, kContent);
    registry.Class<CircleLoopTransition, Component>("Framework.CircleLoopTransition", kContent);
}

void BindPagesAndReel(Registry& registry) {
    using namespace Velk;
    registry.Class<PageView, Component>("Velk.PageView", kContent)
        .Field("scroll", &PageView::scroll, kContent)
        .Field("dire", &PageView::dire, kContent)
        .Field("startNormalized", &PageView::startNormalized, kContent)
        .Field("endNormalized", &PageView::endNormalized, kContent)
        .Field("smoothSpeed", &PageView::smoothSpeed, kContent)
        .Field("oneChildStep", &PageView::oneChildStep, kContent)
        .Field("scrollOtherPageRatio", &PageView::scrollOtherPageRatio, kContent)
        .Field("scaleCurve", &PageView::scaleCurve, kContent);
    registry
        .Class<UIElasticScroll, PageView>("Velk.UIElasticScroll")
        /// (fn)
        /// Calls `fn(page: integer)` during a drag, with the page under the view.
        .Method("AddDragListener", [](UIElasticScroll& self, Function function) { self.dragHandler = function; })
        /// (fn)
        /// Calls `fn(page: integer)` when a drag ends, with the page that the view settles on.
        .Method("AddEndDragListener", [](UIElasticScroll& self, Function function) { self.endDragHandler = function; })
        .Method("RemoveListener", &UIElasticScroll::RemoveListener)
        .Method("CheckIsDraging", &UIElasticScroll::CheckIsDraging)
        .Method("GetTargetIndex", &UIElasticScroll::GetTargetIndex)
        .Method("SetTargetIndex", &UIElasticScroll::SetTargetIndex);
    registry.Class<UIElasticScrollV2, PageView>("Velk.UIElasticScrollV2", kContent)
        .Field("showNumPerPage", &UIElasticScrollV2::showNumPerPage, kContent);

    registry.Class<UILotteryBox, Component>("Velk.UILotteryBox")
        .Field("maxShowedChildCount", &UILotteryBox::maxShowedChildCount, kContent)
        .Field("startCurve", &UILotteryBox::startCurve, kContent)
        .Field("stopCurve", &UILotteryBox::stopCurve, kContent)
        .Field("minRotateTime", &UILotteryBox::minRotateTime, kContent)
        .Field("spacing", &UILotteryBox::spacing, kContent)
        .Field("stopMinSpeed", &UILotteryBox::stopMinSpeed, kContent)
        /// `stopCallback()`, once, when the reel has stopped; `StopRotate` sets it.
        .Field("stopCallback", &UILotteryBox::stopCallback, kScripts)
        /// Calls `updateChildFunc(child: Engine.SceneObject, item: integer)` whenever a child is to show another item.
        .Method("StartRotate", &UILotteryBox::StartRotate)
        /// Calls `onStop()` once, when the reel stands on the item.
        .Method("StopRotate", &UILotteryBox::StopRotate);

    using Direction = FixedSizeScrollBar::Direction;
    registry.Enum<Direction>("Velk.FixedSizeScrollBar.Direction",
                             {{"LeftToRight", Direction::LeftToRight},
                              {"RightToLeft", Direction::RightToLeft},
                              {"BottomToTop", Direction::BottomToTop},
                              {"TopToBottom", Direction::TopToBottom}},
                             kContent);
    registry.Class<FixedSizeScrollBar, Component>("Velk.FixedSizeScrollBar", kContent)
        .Field("targetContent", &FixedSizeScrollBar::targetContent, kContent)
        .Field("direction", &FixedSizeScrollBar::direction, kContent);
}

}  // namespace

void BindUiLists(Registry& registry) {
    registry.Enum<ScrollDir>("Framework.ScrollDir",
                             {{"Horizontal", ScrollDir::Horizontal}, {"Vertical", ScrollDir::Vertical}});
    registry.Class<ScrollCell>("Framework.ScrollCell", kContent)
        .ReadOnly("rectTransform", &ScrollCell::rect)
        .ReadOnly("cellIndex", &ScrollCell::cellIndex)
        .ReadOnly("prevIndex", &ScrollCell::prevIndex);
    BindGrid(registry);
    BindIrregular(registry);
    BindTree(registry);
    BindCompanions(registry);
    BindPagesAndReel(registry);
}

}  // namespace Framework
