/*
 * Shows a long grid through a small set of reused cells. Init fixes the cell step, SetTotalCellNum
 * sizes the content, and UpdateCells compares the range in view with the last one, pools the cells
 * that left it and places others for the items that came in. Placing only queues a cell; Update
 * calls the fill handler later. A cell in use is in renderCells and an idle one in unshowCells_,
 * and either may still be in the queue.
 */
#include "ui/lists/scroll_rect_loop.h"

#include <algorithm>

#include "core/scene/scene_object_util.h"
#include "platform/runtime/time.h"

namespace Framework {

using namespace Engine;

Vector2 CellsInView(Vector2 view, Vector2 step) {
    const Vector2 cells{std::ceil(view.x / step.x), std::ceil(view.y / step.y)};
    // The comparisons are written so that NaN fails them. Each count is taken as at least 1, so a
    // view without height cannot hide a huge number of columns.
    if (!(step.x > 0 && step.y > 0 && IsFinite(step) &&
          std::max(cells.x, 1.0f) * std::max(cells.y, 1.0f) <= kMostCellsInView)) {
        throw Error("a cell size plus spacing of {} by {} is too small", step.x, step.y);
    }
    return cells;
}

void ScrollRectLoop::Init(ScrollDir direction, Vector2 cellSize, Vector2 cellSpacing, Fill fill, Select select) {
    // Comes before Attach, so that a bad size raises while the list is still untouched.
    const Vector2 page = CellsInView(GetRectTransform().LocalRect().Size(), cellSize + cellSpacing);
    if (!Attach(direction, "ScrollRectLoop")) return;
    cellSize_ = cellSize;
    cellSpacing_ = cellSpacing;
    step_ = cellSize + cellSpacing;
    cellsPerPage_ = Math::TruncateToInt(page.x * page.y);
    Scroll().horizontal = direction == ScrollDir::Horizontal;
    Scroll().vertical = direction == ScrollDir::Vertical;
    fill_ = std::move(fill);
    select_ = std::move(select);
}

void ScrollRectLoop::FixLineWidth(ScrollDir direction, Vector2 cellSize, Vector2 cellSpacing, int fixNumEachLine) {
    const int cross = 1 - static_cast<int>(direction);
    const Vector2 step = cellSize + cellSpacing;
    // No spacing follows the last cell: four cells of 100 with spacing 10 need 430.
    const float width = static_cast<float>(fixNumEachLine) * step[cross] - cellSpacing[cross];
    if (!(width > 0 && step.x > 0 && step.y > 0)) throw Error("a line of {} such cells has no width", fixNumEachLine);
    // The view first, in case the content stretches with it.
    GetRectTransform().SetSize(cross, width);
    Content().SetSize(cross, width);
}

void ScrollRectLoop::SetTotalCellNum(int count) {
    RequireInit();
    // Rounding up makes good the spacing missing after the last cell: 430 / 110 gives 4.
    const float perLine = std::ceil(ContentLength(CrossAxis()) / step_[CrossAxis()]);
    if (!(perLine >= 1)) throw Error("the content of the list '{}' has no width", Name());
    const float lines = std::ceil(static_cast<float>(count) / perLine);
    const float length = step_[Axis()] * lines - cellSpacing_[Axis()];
    RequireExactLength(length);
    totalCellNum_ = count;
    rankCellNum_[CrossAxis()] = perLine;
    rankCellNum_[Axis()] = lines;
    Content().SetSize(Axis(), length);
    // Forced, because the range in view can stay the same while the items behind it change.
    UpdateCells(true);
}

ScrollRectLoop::Range ScrollRectLoop::VisibleRange() const {
    const auto from = [this](int axis) { return std::floor(Offset(axis) / step_[axis]); };
    const auto to = [this](int axis) { return std::ceil((Offset(axis) + ViewLength(axis)) / step_[axis]); };
    // Taken from the view, whereas SetTotalCellNum uses the content; FixLineWidth makes the two
    // equally wide. A width of 0 gives an empty range, so Place never divides by it.
    const double lineWidth = std::max(0.0f, to(CrossAxis()) - from(CrossAxis()));
    const auto itemAt = [&](float line) {
        return Math::Clamp(Math::TruncateToInt(line * lineWidth), 0, std::max(0, totalCellNum_));
    };
    return {itemAt(from(Axis())), itemAt(to(Axis())), Math::TruncateToInt(lineWidth)};
}

void ScrollRectLoop::UpdateCells(bool forceUpdate) {
    RequireInit();
    // Checked again because the view may have been resized since Init.
    CellsInView(GetRectTransform().LocalRect().Size(), step_);
    const Range range = VisibleRange();
    // The new range is stored before any script can run, so a nested update or ClearCells shows up
    // as a change of shown_ and ends the loop below.
    if (std::exchange(shown_, range) == range && !forceUpdate) return;

    PoolCellsOutside(range);
    if (forceUpdate) {
        // Each cell is placed again under its own index, so the fill handler sees a refresh. The
        // loop runs over a copy of the map.
        for (const auto& [index, cell] : std::map(renderCells)) Place(cell, cell->cellIndex = index, range.lineWidth);
    }
    // Switching a cell on or off runs the scripts on it, and they may clear this list.
    for (int index = range.first; index < range.end && shown_ == range; ++index) {
        if (IsVisual(index)) continue;
        // The local pointer keeps the cell alive if switching it on clears the list.
        const std::shared_ptr<ScrollCell> cell = renderCells[index] = TakeCell();
        Place(cell, index, range.lineWidth);
        cell->rect->GetSceneObject().SetActive(true);
    }
    // Only now are idle cells switched off, so one that was reused in this pass stayed on
    // throughout.
    for (size_t i = 0; i < unshowCells_.size(); ++i) {
        if (RectTransform* idle = unshowCells_[i]->rect.Get()) idle->GetSceneObject().SetActive(false);
    }
}

void ScrollRectLoop::PoolCellsOutside(const Range& range) {
    std::erase_if(renderCells, [&](const auto& entry) {
        // A cell whose object is gone leaves the map too, so that its item gets another; the pool
        // then drops it.
        const bool stays = entry.first >= range.first && entry.first < range.end && entry.second->rect;
        if (!stays) unshowCells_.push_back(entry.second);
        return !stays;
    });
    std::erase_if(unshowCells_, [](const auto& cell) { return !cell->rect; });
}

std::shared_ptr<ScrollCell> ScrollRectLoop::TakeCell() {
    if (unshowCells_.empty()) {
        unshowCells_.push_back(std::make_shared<ScrollCell>(Content()));
        unshowCells_.back()->rect->SetSizeDelta(cellSize_);
    }
    std::shared_ptr<ScrollCell> cell = std::move(unshowCells_.back());
    unshowCells_.pop_back();
    return cell;
}

void ScrollRectLoop::Place(const std::shared_ptr<ScrollCell>& cell, int index, int lineWidth) {
    cell->prevIndex = std::exchange(cell->cellIndex, index);
    Vector2 slot;
    slot[Axis()] = static_cast<float>(index / lineWidth);
    slot[CrossAxis()] = static_cast<float>(index % lineWidth);

    RectTransform& rect = *cell->rect;
    const Vector2 center = Scale(slot, step_) + rect.LocalRect().Size() / 2;
    rect.SetName(fmt::format("cell{0}", index));
    rect.SetLocalPosition({center.x, -center.y, 0});
    rect.SetLocalScale(Vector3::one);
    Enqueue(cell);
}

void ScrollRectLoop::Enqueue(const std::shared_ptr<ScrollCell>& cell) {
    if (!std::exchange(cell->queued, true)) renderQueue_.push_back(cell);
}

void ScrollRectLoop::UpdateCell(int cellIndex) {
    const auto found = renderCells.find(cellIndex);
    if (found == renderCells.end()) return;
    found->second->prevIndex = found->second->cellIndex;
    Enqueue(found->second);
}

void ScrollRectLoop::UpdateVisualCells() {
    for (const auto& entry : renderCells) UpdateCell(entry.first);
}

// What a fill queues waits for the next frame, so a fill that refreshes its own cell cannot hang this one.
void ScrollRectLoop::Update() {
    constexpr double kBudget = 0.01;
    const double start = Time::PreciseRealTime();
    for (size_t due = renderQueue_.size(); due > 0 && !renderQueue_.empty(); --due) {
        const std::shared_ptr<ScrollCell> cell = std::move(renderQueue_.front());
        renderQueue_.pop_front();
        // Reset before the fill, so that the fill can queue the cell again.
        cell->queued = false;
        if (cell->rect && cell->rect->GetSceneObject().IsActiveInHierarchy())
            fill_(cell->rect.Get(), cell->cellIndex, cell->prevIndex);
        // Tested after the work, so every frame gets through at least one waiting cell.
        if (enableSeparateFrameUpdate && Time::PreciseRealTime() - start >= kBudget) return;
    }
}

void ScrollRectLoop::SelectCell(int index, bool isSelected) {
    const auto found = renderCells.find(index);
    if (found == renderCells.end()) return select_(nullptr, isSelected);
    // A waiting cell may still show its former item.
    if (!found->second->queued) select_(found->second->rect.Get(), isSelected);
}

void ScrollRectLoop::ClearCells() {
    // Comes first, as the move may itself bring in cells, which are then collected with the rest.
    SetNormalizedScrollPos(DefaultScrollPos);
    std::vector<std::shared_ptr<ScrollCell>> cells = std::exchange(unshowCells_, {});
    for (auto& entry : std::exchange(renderCells, {})) cells.push_back(std::move(entry.second));
    for (const auto& cell : std::exchange(renderQueue_, {})) cell->queued = false;
    // Without this, an unchanged range would keep the next update from building cells.
    shown_.reset();
    for (const auto& cell : cells) {
        if (cell->rect) SceneObjectUtil::Destroy(cell->rect->GetSceneObject());
    }
}

void ScrollRectLoop::Clear() {
    // Detached first, so the scroll reset in ClearCells builds nothing.
    Detach();
    RemoveUpdateDelegate();
    ClearCells();
}

int ScrollRectLoop::CurrPage() const {
    return Math::TruncateToInt(1 + Math::Round(Offset(Axis()) / ViewLength(Axis())));
}

int ScrollRectLoop::TotalPage() const {
    RequireInit();
    return cellsPerPage_ > 0 ? Math::TruncateToInt(std::ceil(double(totalCellNum_) / cellsPerPage_)) : 0;
}

int ScrollRectLoop::FirstVisualCellIndex() const {
    RequireInit();
    return Math::TruncateToInt(double{rankCellNum_[CrossAxis()]} * Math::Round(Offset(Axis()) / step_[Axis()]));
}

}  // namespace Framework
