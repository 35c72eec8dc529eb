#pragma once

#include <deque>
#include <map>

#include "ui/lists/scroll_list.h"

namespace Framework {

/// A grid of equal items, of any length, with cells only for what is in view. Cells wait in a queue to be filled, each
/// once however often it is asked for, and a frame works on that queue for 10 ms at most.
class ScrollRectLoop final : public ScrollList, public Engine::DragHandler {
public:
    /// Gets the cell, its index, and the index that it had: -1 for a new cell, the same one for a refresh.
    using Fill = Engine::HandlerSlot<Engine::RectTransform*, int, int>;
    /// The cell is null when the item is not in view.
    using Select = Engine::HandlerSlot<Engine::RectTransform*, bool>;

    /// Raises, changing nothing, unless size plus spacing is positive. A second call is refused with an error line.
    void Init(ScrollDir direction, Engine::Vector2 cellSize, Engine::Vector2 cellSpacing, Fill fill, Select select);
    /// Makes the view and the content exactly as wide as a line of that many cells.
    void FixLineWidth(ScrollDir direction, Engine::Vector2 cellSize, Engine::Vector2 cellSpacing, int fixNumEachLine);

    int TotalCellNum() const { return totalCellNum_; }
    /// Lays the grid out and refreshes every cell in view. Raises, changing nothing, for a grid longer than 2^24
    /// units.
    void SetTotalCellNum(int count);

    void UpdateCells(bool forceUpdate);
    /// Both queue a refresh of what is in view.
    void UpdateCell(int cellIndex);
    void UpdateVisualCells();
    bool IsVisual(int cellIndex) const { return renderCells.contains(cellIndex); }
    /// Dropped while the item's cell waits to be filled.
    void SelectCell(int index, bool isSelected);
    void RemoveUpdateDelegate() { fill_.native = {}; }

    /// The cells are built again at the next update.
    void ClearCells();
    /// Back to before Init.
    void Clear();

    /// Pages are view lengths, counted from 1.
    int CurrPage() const;
    int TotalPage() const;
    int FirstVisualCellIndex() const;
    Engine::Vector2 CellSizeAndSpace() const { return step_; }
    /// How many cells the grid has along each axis.
    Engine::Vector2 RankCellNum() const { return rankCellNum_; }

    void Update() override;
    void OnBeginDrag(Engine::PointerEvent& event) override { BeginDragCallback(event); }
    void OnEndDrag(Engine::PointerEvent& event) override { EndDragCallback(event); }

    std::map<int, std::shared_ptr<ScrollCell>> renderCells;
    bool enableSeparateFrameUpdate = true;  ///< False fills every waiting cell in one frame.
    Engine::Callback<Engine::PointerEvent&> BeginDragCallback, EndDragCallback;

private:
    /// The items in view, and how many of them make a line.
    struct Range {
        int first, end, lineWidth;
        bool operator==(const Range&) const = default;
    };

    void FollowScroll() override { UpdateCells(false); }
    Range VisibleRange() const;
    void PoolCellsOutside(const Range& range);
    std::shared_ptr<ScrollCell> TakeCell();
    void Place(const std::shared_ptr<ScrollCell>& cell, int index, int lineWidth);
    /// A cell that waits already is filled once, with what it holds by then.
    void Enqueue(const std::shared_ptr<ScrollCell>& cell);

    Engine::Vector2 cellSize_, cellSpacing_, step_, rankCellNum_;
    int cellsPerPage_ = 0, totalCellNum_ = 0;
    std::optional<Range> shown_;
    std::vector<std::shared_ptr<ScrollCell>> unshowCells_;
    std::deque<std::shared_ptr<ScrollCell>> renderQueue_;
    Fill fill_;
    Select select_;
};

/// How many cells of that step a view can show, counting partly shown ones. Raises for a step that is not positive,
/// and for one so small that the cells would swamp the scene.
Engine::Vector2 CellsInView(Engine::Vector2 view, Engine::Vector2 step);

}  // namespace Framework
