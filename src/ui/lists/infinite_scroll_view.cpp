/*
 * Shows a long grid through a small pool of cells, made once in Init and then recycled. Scrolling
 * or a new count leads to Refresh, which works out the first line; Rearrange moves the cells that
 * fell out of range to the other end, and the script function then gets the reports. Child i of
 * the content stands for item i + firstLine_ * perLineCellNum_, an order that Rearrange both
 * relies on and restores. Init has to come before a count is set.
 */
#include "ui/lists/infinite_scroll_view.h"

#include <algorithm>

#include "ui/lists/scroll_rect_loop.h"

namespace Velk {

using namespace Engine;

void InfiniteScrollView::Init(Framework::ScrollDir direction, float cellWidth, float cellHeight, float cellSpacingH,
                              float cellSpacingV, int perLineCellNum, ScriptFunction cellUpdateHandler) {
    if (hasInit_) return;
    if (perLineCellNum < 1) throw Error("a line needs a cell at least, not {}", perLineCellNum);
    const int axis = static_cast<int>(direction);
    const Vector2 step{cellWidth + cellSpacingH, cellHeight + cellSpacingV};
    // Across the scroll direction the view counts as exactly one line of cells wide, whatever its
    // real size. This is worked out before Attach, so that an error leaves the list unattached.
    Vector2 covered = step * static_cast<float>(perLineCellNum);
    covered[axis] = ViewLength(axis);
    visibleLineNum_ = std::max(0, Math::TruncateToInt(Framework::CellsInView(covered, step)[axis])) + 1;

    Attach(direction, "InfiniteScrollView");
    cellUpdateHandler_ = std::move(cellUpdateHandler);
    cellSize_ = {cellWidth, cellHeight};
    step_ = step;
    perLineCellNum_ = perLineCellNum;
    TotalVisibleCellNum = visibleLineNum_ * perLineCellNum;
    firstLine_ = 0;

    RectTransform& content = Content();
    content.SetAnchors({0, 1}, {0, 1});
    content.SetSizeDelta({});
    SetContentLength(ViewLength(axis));
    content.SetAnchoredPosition({});
    Scroll().SetNormalizedPosition(axis, DefaultScrollPos[axis]);
    for (int i = 0; i < TotalVisibleCellNum; ++i) {
        RectTransform& cell = RectTransform::Of(SceneObject::New(fmt::format("itemcell{}", i), &content));
        cell.SetAnchors({0, 1}, {0, 1});
        cell.SetSizeDelta(cellSize_);
        Place(cell, i / perLineCellNum, i % perLineCellNum);
    }
}

void InfiniteScrollView::Place(RectTransform& cell, int64_t line, int column) const {
    Vector2 slot;
    slot[Axis()] = static_cast<float>(line);
    slot[CrossAxis()] = static_cast<float>(column);
    const Vector2 center = Scale(slot, step_) + cellSize_ / 2;
    cell.SetAnchoredPosition({center.x, -center.y});
}

// Raises before Init and after Dispose, which sets the cells per line to 0. Seven items at three
// to a line take three lines.
int InfiniteScrollView::LinesFor(int count) const {
    if (perLineCellNum_ < 1) throw Error("the list '{}' has not been initialised", Name());
    return Math::TruncateToInt(std::ceil(double(count) / perLineCellNum_));
}

void InfiniteScrollView::SetTotalCellNum(int count) {
    RequireInit();
    const float spacing = step_[Axis()] - cellSize_[Axis()];
    // No spacing follows the last line: three lines with a step of 55 and a spacing of 5 make 160.
    // A shorter grid is stretched to the view.
    const float length = std::max(static_cast<float>(LinesFor(count)) * step_[Axis()] - spacing, ViewLength(Axis()));
    Framework::RequireExactLength(length);
    totalCellNum_ = count;
    SetContentLength(length);
    // Forced, because a new count can leave the first line unchanged while cells gain or lose
    // their items.
    Refresh(true);
}

// The cells are all in place before the first call, so an error in the function leaves the list in order.
void InfiniteScrollView::Refresh(bool force) {
    const int64_t lastFirstLine = std::max<int64_t>(0, int64_t{TotalLines()} - visibleLineNum_);
    const float offset = Math::Clamp(Offset(Axis()), 0.0f, ScrollRange(Axis()));
    // An offset exactly on a line's start counts for the line before.
    const auto firstLine =
        static_cast<int>(std::clamp<int64_t>(int64_t{Math::CeilToInt(offset / step_[Axis()])} - 1, 0, lastFirstLine));
    if (!force && firstLine == firstLine_) return;

    // The script function may call back into the list. A nested rearrangement or a Dispose raises
    // the revision, and the remaining reports, stale by then, are skipped.
    const int revision = ++revision_;
    for (const Report& report : Rearrange(firstLine)) {
        if (revision == revision_ && report.cell)
            cellUpdateHandler_(report.cell, report.index, report.previous, report.moved);
    }
}

auto InfiniteScrollView::Rearrange(int firstLine) -> std::vector<Report> {
    const int64_t before = std::exchange(firstLine_, firstLine), perLine = perLineCellNum_;
    const bool back = firstLine < before;
    const int64_t kept = visibleLineNum_ - std::min<int64_t>(std::abs(firstLine - before), visibleLineNum_);
    // A copy, so that i keeps counting in the old order while siblings are moved.
    const std::vector<Transform*> cells = Content().Children();

    std::vector<Report> reports;
    for (int64_t n = 0; n < std::ssize(cells); ++n) {
        // Going back, the walk starts from the last cell, since each moved cell becomes the first
        // sibling; the other way round, the moved cells would end up in reverse order.
        const int64_t i = back ? std::ssize(cells) - 1 - n : n, previous = i + perLine * before;
        RectTransform& cell = RectTransform::Of(cells[i]->GetSceneObject());
        const bool leftAtStart = previous < firstLine * perLine;
        if (!leftAtStart && previous < firstLine * perLine + TotalVisibleCellNum) {
            reports.push_back({cell, previous, previous, false});
            continue;
        }
        const int64_t line = i / perLine + firstLine + (leftAtStart ? kept : -kept);
        Place(cell, line, static_cast<int>(i % perLine));
        leftAtStart ? cell.SetAsLastSibling() : cell.SetAsFirstSibling();
        reports.push_back({cell, i % perLine + perLine * line, previous, true});
    }
    return reports;
}

// Takes the position among the pooled cells, not an item's index.
SceneObject* InfiniteScrollView::GetCell(int i) const {
    return i >= 0 && i < Content().ChildCount() ? &Content().GetChild(i).GetSceneObject() : nullptr;
}

void InfiniteScrollView::Dispose() {
    Detach();
    ++revision_;
    cellUpdateHandler_ = {};
    totalCellNum_ = perLineCellNum_ = 0;
    // Detached at once, so that an Init in this frame does not count them.
    for (Transform* cell : std::vector(Content().Children())) {
        cell->GetSceneObject().SetActive(false);
        Destroy(&cell->GetSceneObject());
    }
    Content().DetachChildren();
}

}  // namespace Velk
