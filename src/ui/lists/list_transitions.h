#pragma once

#include "ui/lists/irregular_loop.h"
#include "ui/lists/scroll_rect_loop.h"
#include "ui/lists/tree_loop.h"

// Companions that sit beside a list and scroll it. Native code drives them; scripts do not see them.
namespace Framework {

/// Eases a list to a normalized position along its direction, in game time. A drag does not cancel a move.
class ListTransition : public Engine::Component {
public:
    void LateUpdate() override;

    float smoothTime = 0.05f;

protected:
    template <class T>
    T& ListAs() const {
        return *Engine::Handle(GetComponent<T>());
    }

    /// A position outside 0 to 1 is never moved to.
    void MoveTo(float position, bool hasTransition);
    float EndPosition() const { return List().Direction() == ScrollDir::Vertical ? 0 : 1; }

    std::optional<float> target_;
    Engine::Callback<> onArrival_;

private:
    virtual ScrollList& List() const = 0;
};

/// For the grid: pages, focus on a cell, and docking at multiples of a distance from normalized position 0.
class ScrollRectTransition final : public ListTransition, public Engine::DragHandler {
public:
    /// Counts from 1.
    void SetPage(int page, bool hasTransition);
    /// `focusAction` is called only at the end of a transition, or at once if that place is the target already.
    void FocusCell(int cellIndex, bool hasTransition, Engine::Callback<> focusAction = {});
    void CancelFocus() { onArrival_ = {}; }

    float DockDistance() const { return dockDistance != 0 ? dockDistance : List().ViewLength(List().Axis()); }
    int CurrDockIndex() const { return currDockIndex_; }

    void OnBeginDrag(Engine::PointerEvent&) override { beginDragPos_ = Position(); }
    void OnEndDrag(Engine::PointerEvent&) override;
    void LateUpdate() override;

    Engine::Callback<int> dockAction;  ///< Told each change of the nearest dock.
    bool IsMoveDock = false;
    float DragMoveNextRatio = 0.3f;  ///< The share of a dock distance beyond which a drag moves on.
    float dockDistance = 0;          ///< 0 is one view length.

private:
    ScrollRectLoop& List() const override { return ListAs<ScrollRectLoop>(); }
    float Position() const { return List().NormalizedScrollPos()[List().Axis()]; }

    float beginDragPos_ = 0;
    int currDockIndex_ = -1;
};

/// Eases a list of lines of their own lengths to a cell, and adds lines with a transition.
class IrregularTransition final : public ListTransition {
public:
    /// Replaces a line, or appends one. Both give its cell if it is in view, and with a transition go to the end.
    Engine::RectTransform* AddCell(std::shared_ptr<IrregularInfo> line, int index, bool hasTransition);
    Engine::RectTransform* AppendCell(std::shared_ptr<IrregularInfo> line, bool hasTransition);

    /// Does nothing for a line that is not there.
    void FocusCell(int cellIndex, bool hasTransition);
    void FocusLastCell(bool hasTransition) { FocusCell(static_cast<int>(List().InfoList().size()) - 1, hasTransition); }
    void SetTransition() { MoveTo(EndPosition(), true); }

private:
    IrregularLoop& List() const override { return ListAs<IrregularLoop>(); }
    Engine::RectTransform* Show(IrregularList::Lines lines, int index, bool hasTransition);
};

/// Both do nothing for a root that is not there.
class TreeTransition final : public ListTransition {
public:
    void FocusRoot(int rootIndex, bool hasTransition, Engine::Callback<> onFocusComplete = {});
    /// Goes to the end of the list if the root, fully open, ends beyond the first view.
    void ScrollForExpand(int rootIndex, bool hasTransition);

private:
    TreeLoop& List() const override { return ListAs<TreeLoop>(); }
    bool Has(int rootIndex) const {
        return List().HasInit() && rootIndex >= 0 && rootIndex < std::ssize(List().InfoList());
    }
};

/// On a vertical scroll view: tells when it has been scrolled away from the top, and holds its place as it grows.
class ScrollRectLock final : public Engine::UiComponent {
public:
    /// Call the first before the content grows and the second after: what is at its bottom stays where it was.
    void BeforeLock();
    bool LockPosition();

    bool AutoLock() const { return hasLock_; }
    void ResetHasLock() { hasLock_ = false; }

    void LateUpdate() override;

    bool lockForever = true;  ///< While set, nothing is told.
    float lockThreshold = 0;
    Engine::Callback<bool> lockAction;

private:
    Engine::ScrollView& Scroll() const { return *Engine::Handle(GetComponent<Engine::ScrollView>()); }
    float ScrollRange() const { return Scroll().content->LocalRect().height - GetRectTransform().LocalRect().height; }

    float topToBottom_ = 0;  ///< From the view's top edge to the content's bottom edge.
    bool hasLock_ = false;
};

}  // namespace Framework
