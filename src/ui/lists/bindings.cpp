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
        .Method("OnScrollRectValueChange", &T::OnScrollRectValueChange, Defaults(Vector2{}))
        .Method("UpdateCells", &T::UpdateCells)
        .Method("ClearCells", &T::ClearCells)
        .Method("Clear", &T::Clear);
}

/// The game layer's lists add a new component at each Get, and have a direction of their own that is only numbers.
template <class T>
ClassBuilder<T> DeclareGameList(Registry& registry, const std::string& name) {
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
        .Method("Init", [](List& self, ScrollDir direction, Vector2 size, Vector2 spacing, Fill fill,
                           Select select) { self.Init(direction, size, spacing, {fill}, {select}); })
        .Method("Init",
                [](List& self, ScrollDir direction, float width, float height, float spacingH, float spacingV,
                   Function fill, Table fillTarget, Function select, Table selectTarget) {
                    self.Init(direction, {width, height}, {spacingH, spacingV}, {{}, {fill, fillTarget}},
                              {{}, {select, selectTarget}});
                })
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
        .Field("BeginDragCallback", &List::BeginDragCallback, kScripts)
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
        .Method("Expand", opensTo(1), timed)
        .Method("Shrink", opensTo(0), timed)
        .Method(
            "ExpandReverse",
            [](TreeLoop& self, int root, float time, Callback<> onComplete) {
                self.Open(root, -1, true, time, std::move(onComplete));
            },
            timed)
        .Method("ExpandOnly", &TreeLoop::ExpandOnly)
        .Method("SelectCell", &TreeLoop::SelectCell)
        .Method("ExpandOnly", [](TreeLoop& self, const std::vector<int>& roots) { self.ExpandOnly(false, roots); })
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
    registry.Class<UIElasticScroll, PageView>("Velk.UIElasticScroll")
        .Method("AddDragListener", [](UIElasticScroll& self, Function function) { self.dragHandler = function; })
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
        .Field("stopCallback", &UILotteryBox::stopCallback, kScripts)
        .Method("StartRotate", &UILotteryBox::StartRotate)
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
