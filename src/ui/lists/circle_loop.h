#pragma once

#include "ui/lists/scroll_list.h"

namespace Framework {

enum class ScrollRotateDir { CW = 0, CCW = 1 };

/// Runs a number linearly from one value to another, in fixed steps.
class CircleLoopTransition final : public Engine::Component {
public:
    void Transition(float begin, float end, float time);
    void Kill(bool complete);
    void FixedUpdate() override;

    Engine::Callback<float> OnTransition;
    Engine::Callback<> OnFinish;

private:
    float begin_ = 0, end_ = 0, time_ = 0, curTime_ = 0;
    bool running_ = false;
};

/// A list on a wheel, which the scroll view on its object turns. The cells stand in fixed slots around the child
/// "Circle"; those within its child "ViewPort" show neighbouring items, and the list wraps around.
class CircleLoop final : public Engine::UiComponent, public Engine::DragHandler {
public:
    /// -1 stands for none.
    struct Selection {
        int cellIndex = -1, listIndex = -1;
    };

    struct Handlers {
        Engine::Callback<Engine::RectTransform*, int, int> update;  ///< (cell, list index, slot)
        /// Whether the selection itself changed, rather than came into view or left it; then the cell, slot and item of
        /// the present selection and of the one before.
        Engine::Callback<bool, Engine::RectTransform*, int, int, Engine::RectTransform*, int, int> select;
        Engine::Callback<Engine::RectTransform*> resetSelect;
    };

    /// Once only. `cellRadius` is the margin around the viewport within which a cell shows.
    void Init(ScrollDir direction, ScrollRotateDir rotateDir, int totalCells, float radius, float cellRadius,
              Handlers handlers);
    /// Starts over on a list, with item `defaultListIndex` in the first cell to show. With `dockComplete`, a drag
    /// finishes a dock under way rather than leaving it.
    void Refresh(int totalNum, float firstDegree, int defaultListIndex, bool needDock, bool dockComplete);

    /// Selects an item, or none for a negative index. Gives the turn that docks it.
    float SelectCellByListIndex(int listIndex);
    void DockOffsetDegreeToFirstDegree(float offset);
    void ResetAllSelectCell() const;
    void UpdateCell(int listIndex) const;

    int TotalCells() const { return static_cast<int>(cells_.size()); }
    int TotalNum() const { return totalNum_; }
    Selection CurSelect() const { return current_; }
    Selection PreSelect() const { return previous_; }

    void OnBeginDrag(Engine::PointerEvent&) override;
    void OnEndDrag(Engine::PointerEvent&) override;

    float sensitivity = 0.1f;  ///< Degrees for each unit of scrolling.
    float dockMinSpeed = 50;   ///< A released wheel docks once it scrolls more slowly.
    bool NeedDock = false;

private:
    struct CircleScrollCell {
        Engine::Handle<Engine::RectTransform> rect;
        int listIndex = -1;
        bool isShowing = false;
    };

    Engine::ScrollView& Scroll() const { return *Engine::Handle(GetComponent<Engine::ScrollView>()); }
    Engine::RectTransform* RectOf(int slot) const { return slot < 0 ? nullptr : cells_[slot].rect.Get(); }
    int SlotAfter(int slot, int steps) const;
    /// The slot that shows an item, or -1.
    int SlotOf(int listIndex) const;
    /// From `firstDegree` to the slot, in degrees.
    float OffsetOf(int slot) const;

    float Rotation() const;
    void SetRotation(float degrees);
    void PlaceCells() const;
    void FollowScroll(Engine::Vector2 = {});
    void CheckCell(int slot, int searchStep);
    bool IsInViewPort(int slot) const;
    int ItemFor(int slot, int searchStep) const;
    void Hide(int slot);
    void Select(Selection selection);
    void CheckDock();
    void StopDock();

    std::vector<CircleScrollCell> cells_;
    Engine::Handle<Engine::RectTransform> viewPort_;
    Handlers handlers_;
    int axis_ = 0, totalNum_ = 0, defaultListIndex_ = 0, lastShownSlot_ = -1;
    float turnSign_ = 1, radius_ = 0, cellRadius_ = 0, firstDegree_ = 0;
    Selection current_, previous_;
    bool dockComplete_ = false, canDock_ = false;
};

}  // namespace Framework
