/*
 * Moves lists to a position, at once or by gliding there over several frames, and watches where
 * they stand. The transitions turn a page, cell, line or root into a normalised position and hand
 * it to MoveTo, which either sets it or stores a target that LateUpdate approaches frame by frame.
 * Both ways of moving share one target and one arrival callback, so a later glide replaces the
 * earlier one. The lock at the end works separately, on the scroll view itself.
 */
#include "ui/lists/list_transitions.h"

#include "platform/runtime/time.h"

namespace Framework {

using namespace Engine;

void ListTransition::MoveTo(float position, bool hasTransition) {
    if (hasTransition) {
        // A target outside 0 to 1 also cancels a glide under way.
        target_ = position >= 0 && position <= 1 ? std::optional(position) : std::nullopt;
        return;
    }
    Vector2 both = List().NormalizedScrollPos();
    both[List().Axis()] = position;
    List().SetNormalizedScrollPos(both);
}

void ListTransition::LateUpdate() {
    if (!target_) return;
    ScrollList& list = List();
    // Starts from zero each frame, so no speed carries over between frames.
    float velocity = 0;
    const float next =
        Math::SmoothDamp(list.NormalizedScrollPos()[list.Axis()], *target_, velocity, smoothTime, Time::DeltaTime());
    // Without a scroll range the position may never come near the target, so the glide ends at
    // once. On arrival the exact target is set, not the last step.
    const bool arrives = std::abs(next - *target_) < 0.001f || list.ScrollRange(list.Axis()) == 0;
    list.Scroll().SetNormalizedPosition(list.Axis(), arrives ? *std::exchange(target_, {}) : next);
    list.OnScrollRectValueChange();
    // Emptied before the call, so that the callback can start another glide with a callback of its
    // own.
    if (arrives) std::exchange(onArrival_, {})();
}

void ScrollRectTransition::SetPage(int page, bool hasTransition) {
    const ScrollRectLoop& list = List();
    const float range = list.ScrollRange(list.Axis());
    if (range == 0) return;
    // Pages count from 1, and vertically position 1 is the top. With 4 pages, a view of 100 and a
    // range of 300, page 2 is at 2/3 vertically and at 1/3 horizontally.
    const float pages =
        list.Direction() == ScrollDir::Vertical ? float(list.TotalPage()) - float(page) : float(page) - 1;
    MoveTo(Math::Clamp01(list.ViewLength(list.Axis()) / range * pages), hasTransition);
}

void ScrollRectTransition::FocusCell(int cellIndex, bool hasTransition, Callback<> focusAction) {
    const ScrollRectLoop& list = List();
    const int perLine = Math::RoundToInt(list.RankCellNum()[list.CrossAxis()]);
    const float offset =
        perLine > 0 ? list.CellSizeAndSpace()[list.Axis()] * static_cast<float>(cellIndex / perLine) : 0;
    const float position = list.PositionAt(list.Axis(), offset);
    // A glide to this very position is left running with its own callback, and the new action runs
    // now.
    if (hasTransition && target_ == position) return focusAction();
    if (hasTransition) onArrival_ = std::move(focusAction);
    MoveTo(position, hasTransition);
}

void ScrollRectTransition::OnEndDrag(PointerEvent&) {
    const float end = Position(), moved = end - beginDragPos_;
    if (!IsMoveDock || end == 0 || end == 1) return;
    const int axis = List().Axis();
    // A drag that is long enough goes on to the next dock in its direction, a shorter one turns
    // back. With docks 100 apart, content of 500, a range of 400 and a ratio of 0.3, dragging from
    // 0.5 to 0.6 covers 50 of the 30 needed and docks at 0.75; stopping at 0.55 covers 25 and
    // returns to 0.5.
    const bool movesOn = DragMoveNextRatio * DockDistance() < std::abs(moved) * List().ContentLength(axis);
    const bool upwards = moved != 0 && (moved > 0) == movesOn;
    const float unit = DockDistance() / List().ScrollRange(axis);
    MoveTo(std::min(unit * (upwards ? std::ceil(end / unit) : std::floor(end / unit)), 1.0f), true);
}

void ScrollRectTransition::LateUpdate() {
    ListTransition::LateUpdate();
    if (!dockAction) return;
    // A range of 400 with docks 100 apart has indices 0 to 4; position 0.6 gives 2.4, so index 2.
    // The action runs only when the index changes.
    const float docks = List().ScrollRange(List().Axis()) / DockDistance();
    const int index = Math::Clamp(Math::RoundToInt(Position() * docks), 0, Math::RoundToInt(docks));
    if (std::exchange(currDockIndex_, index) != index) dockAction(index);
}

RectTransform* IrregularTransition::AddCell(std::shared_ptr<IrregularInfo> line, int index, bool hasTransition) {
    IrregularList::Lines lines = List().InfoList();
    // Replaces the line at that index and raises if there is none. Working on a copy leaves the
    // list's own lines untouched until Show passes them on.
    lines.at(index) = std::move(line);
    return Show(std::move(lines), index, hasTransition);
}

RectTransform* IrregularTransition::AppendCell(std::shared_ptr<IrregularInfo> line, bool hasTransition) {
    IrregularList::Lines lines = List().InfoList();
    const int index = static_cast<int>(lines.size());
    lines.push_back(std::move(line));
    return Show(std::move(lines), index, hasTransition);
}

RectTransform* IrregularTransition::Show(IrregularList::Lines lines, int index, bool hasTransition) {
    List().UpdateIrregularInfo(std::move(lines), true, false);
    if (hasTransition) SetTransition();
    return List().GetRenderCellRect(index);
}

void IrregularTransition::FocusCell(int cellIndex, bool hasTransition) {
    if (cellIndex < 0 || cellIndex >= std::ssize(List().InfoList())) return;
    MoveTo(List().PositionAt(List().Axis(), List().StartOf(cellIndex)), hasTransition);
}

void TreeTransition::FocusRoot(int rootIndex, bool hasTransition, Callback<> onFocusComplete) {
    if (!Has(rootIndex)) return;
    onArrival_ = std::move(onFocusComplete);
    MoveTo(List().PositionAt(List().Axis(), List().StartOf(rootIndex)), hasTransition);
}

void TreeTransition::ScrollForExpand(int rootIndex, bool hasTransition) {
    if (!Has(rootIndex)) return;
    // Drops the callback of an earlier FocusRoot, which would otherwise run when this move
    // arrives.
    onArrival_ = {};
    const TreeRootInfo& root = *List().InfoList()[rootIndex];
    // A root starting at 300, 40 long, with 5 child lines of 30, ends at 490; a view of 400 then
    // scrolls.
    const float end =
        List().StartOf(rootIndex) + float(root.length) + float(root.childNodeLength) * float(root.ChildLines());
    if (end > List().ViewLength(List().Axis())) MoveTo(EndPosition(), hasTransition);
}

// Call this before the content changes height and LockPosition afterwards, as the distance kept
// here is what stays constant.
void ScrollRectLock::BeforeLock() {
    topToBottom_ = Scroll().content->LocalRect().height - Scroll().content->AnchoredPosition().y;
}

bool ScrollRectLock::LockPosition() {
    // Height 1000 at y 200 keeps 800. Grown to 1150, the content needs an offset of 350, so the
    // 150 added above does not shift what is seen.
    const float offset = Scroll().content->LocalRect().height - topToBottom_;
    Scroll().SetNormalizedPosition(1, ScrollRange() > 0 ? 1 - offset / ScrollRange() : 1);
    return true;
}

void ScrollRectLock::LateUpdate() {
    if (lockForever || !lockAction) return;
    // Measured in units from the top: a range of 750 at position 0.9 is 75 away.
    const bool locked = ScrollRange() * (1 - Scroll().NormalizedPosition().y) > lockThreshold;
    if (std::exchange(hasLock_, locked) != locked) lockAction(locked);
}

}  // namespace Framework
