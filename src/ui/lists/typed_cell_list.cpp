/*
 * Keeps one cell for each record in view and recycles the others through a pool for each type.
 * UpdateCells optionally drops the cells and recomputes positions, then UpdateVisualCells compares
 * the indices in view with renderCells; a derived list supplies those indices and fills cells
 * through CellFor and Place. The counter revision_ lets a running update notice that a fill
 * started another one or removed the cells.
 */
#include "ui/lists/typed_cell_list.h"

#include <algorithm>

#include "core/scene/scene_object_util.h"

namespace Framework {

using namespace Engine;

bool TypedCellList::Attach(ScrollDir direction, std::string_view className) {
    if (!ScrollList::Attach(direction, className)) return false;
    Content().SetSize(CrossAxis(), ViewLength(CrossAxis()));
    return true;
}

void TypedCellList::UpdateCells(bool forceUpdate, bool removeOldCell) {
    RequireInit();
    if (removeOldCell) RemoveAllCells();
    if (forceUpdate) CalculateAllCellsPosition();
    UpdateVisualCells(forceUpdate);
}

// Shown cells are refreshed first, then those out of view are pooled, and missing ones are built
// last so that they can reuse what was just pooled.
void TypedCellList::UpdateVisualCells(bool forceUpdate) {
    viewStart_ = Offset(Axis());
    viewEnd_ = viewStart_ + ViewLength(Axis());
    const std::vector<int> visible = VisibleIndices();
    if (std::ssize(visible) > kMostCellsInView) throw Error("{} records are too many for one view", visible.size());
    const auto isCurrent = [this, revision = ++revision_] { return revision == revision_ && IsAlive(); };

    for (const int index : visible) {
        if (forceUpdate && isCurrent() && GetRenderCellRect(index)) UpdateCell(index);
    }
    // Walks a copy, because the loop erases from renderCells.
    for (const auto& [index, cell] : std::map(renderCells)) {
        if (!isCurrent() || std::ranges::binary_search(visible, index)) continue;
        renderCells.erase(index);
        Pool(cell);
    }
    for (const int index : visible) {
        if (isCurrent() && !GetRenderCellRect(index)) UpdateCell(index);
    }
}

void TypedCellList::Pool(const std::shared_ptr<ScrollCell>& cell) {
    if (!cell->rect) return;
    pools_[cell->type].push_back(cell);
    cell->rect->GetSceneObject().SetActive(false);
}

void TypedCellList::RemoveAllCells() {
    // Ends any update that is still running further up the call stack.
    ++revision_;
    for (const auto& entry : std::exchange(renderCells, {})) Pool(entry.second);
}

RectTransform* TypedCellList::GetRenderCellRect(int index) const {
    const auto found = renderCells.find(index);
    return found == renderCells.end() ? nullptr : found->second->rect.Get();
}

// A cell already shown for the index is kept whatever its type was, so when records change type
// the old cells must be removed first.
RectTransform& TypedCellList::CellFor(int index, int type) {
    if (!GetRenderCellRect(index)) {
        // Only the destroyed cells before the first whole one are dropped, so that taking many cells from a pool takes
        // a time that grows with their number; the rest go as they come to the front.
        auto& pool = pools_[type];
        while (!pool.empty() && !pool.front()->rect) pool.pop_front();
        if (pool.empty()) pool.push_back(std::make_shared<ScrollCell>(Content()));
        renderCells[index] = std::move(pool.front());
        pool.pop_front();
    }
    ScrollCell& cell = *renderCells[index];
    cell.type = type;
    cell.cellIndex = index;
    RectTransform& rect = *cell.rect;
    rect.GetSceneObject().SetActive(true);
    return rect;
}

// The position is that of the cell's center, with y pointing up. In a vertical list, start 100,
// length 40, across 0 and width 200 give (100, -120).
void TypedCellList::Place(RectTransform& cell, float start, float length, float across, float width) const {
    const bool vertical = Direction() == ScrollDir::Vertical;
    const Vector2 size = vertical ? Vector2{width, length} : Vector2{length, width};
    const Vector2 center = (vertical ? Vector2{across, start} : Vector2{start, across}) + size / 2;
    cell.SetSizeDelta(size);
    cell.SetLocalPosition({center.x, -center.y, 0});
}

void TypedCellList::ClearCells() {
    Scroll().SetNormalizedPosition(DefaultScrollPos);
    // Shown cells join the pools first, so that the loop below destroys both kinds.
    RemoveAllCells();
    for (const auto& [type, pool] : std::exchange(pools_, {})) {
        for (const auto& cell : pool) {
            if (cell->rect) SceneObjectUtil::Destroy(cell->rect->GetSceneObject());
        }
    }
}

}  // namespace Framework
