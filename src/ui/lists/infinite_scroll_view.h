#pragma once

#include "ui/lists/scroll_list.h"

namespace Velk {

/// A grid with a fixed set of cells, one line more than the view shows, that wrap around as it scrolls. The content's
/// children stay in the order of the data.
///
/// Whenever the first line changes, the function gets (cell, index, previous index, moved) for every cell, also for
/// indices past the count, which it is expected to hide.
class InfiniteScrollView final : public Framework::ScrollList {
public:
    /// Ignored once the list is initialised. Raises, changing nothing, for cells without size or lines without cells.
    void Init(Framework::ScrollDir direction, float cellWidth, float cellHeight, float cellSpacingH, float cellSpacingV,
              int perLineCellNum, Engine::ScriptFunction cellUpdateHandler);
    void Dispose();
    void SetHasInit(bool hasInit) { hasInit_ = hasInit; }

    int TotalCellNum() const { return totalCellNum_; }
    /// Raises, changing nothing, for a grid longer than 2^24 units.
    void SetTotalCellNum(int count);
    /// Null out of range.
    Engine::SceneObject* GetCell(int i) const;

    int TotalVisibleCellNum = 0;

private:
    struct Report {
        Engine::Handle<Engine::RectTransform> cell;
        int64_t index, previous;
        bool moved;
    };

    void FollowScroll() override { Refresh(false); }
    int LinesFor(int count) const;
    int TotalLines() const { return LinesFor(totalCellNum_); }
    void Refresh(bool force);
    std::vector<Report> Rearrange(int firstLine);
    void Place(Engine::RectTransform& cell, int64_t line, int column) const;

    Engine::ScriptFunction cellUpdateHandler_;
    Engine::Vector2 cellSize_, step_;
    int totalCellNum_ = 0, perLineCellNum_ = 0, visibleLineNum_ = 0, firstLine_ = 0;
    int revision_ = 0;
};

}  // namespace Velk
