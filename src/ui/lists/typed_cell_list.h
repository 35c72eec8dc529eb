#pragma once

#include <deque>
#include <map>

#include "ui/lists/scroll_list.h"

namespace Framework {

/// A list whose records differ in size and kind. A pooled cell is reused only for its own type, and a cell is filled
/// at once. A fill may change or clear the list: the update that called it ends there.
class TypedCellList : public ScrollList {
public:
    void UpdateCells(bool forceUpdate, bool removeOldCell);
    void UpdateVisualCells(bool forceUpdate);
    virtual void CalculateAllCellsPosition() = 0;
    /// Pools every cell in view.
    void RemoveAllCells();
    /// Null when the record is not in view.
    Engine::RectTransform* GetRenderCellRect(int index) const;

    /// Destroys the cells; they are built again at the next update.
    virtual void ClearCells();

    std::map<int, std::shared_ptr<ScrollCell>> renderCells;

protected:
    /// Also gives the content the view's width.
    bool Attach(ScrollDir direction, std::string_view className);

    /// The record's cell: the one that shows it, or else one of that type.
    Engine::RectTransform& CellFor(int index, int type);
    /// `start` and `across` are the distances of the cell's top-left corner from the content's.
    void Place(Engine::RectTransform& cell, float start, float length, float across, float width) const;
    /// Whether a stretch along the direction reaches into the view; touching its edge does not count.
    bool IsInView(float start, float length) const { return start < viewEnd_ && start + length > viewStart_; }
    float ViewStart() const { return viewStart_; }

private:
    void FollowScroll() override { UpdateVisualCells(false); }
    void Pool(const std::shared_ptr<ScrollCell>& cell);

    /// In rising order.
    virtual std::vector<int> VisibleIndices() const = 0;
    virtual void UpdateCell(int index) = 0;

    std::map<int, std::deque<std::shared_ptr<ScrollCell>>> pools_;
    float viewStart_ = 0, viewEnd_ = 0;
    int revision_ = 0;
};

}  // namespace Framework
