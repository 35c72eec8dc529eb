/*
 * Turns a ring of cells with a scroll view and gives items to the cells that come into the
 * viewport. The angle is kept only in the position of the scroll content: drags and `SetRotation`
 * move the content, and `PlaceCells` derives the cells' places from it. `Init` makes the cells
 * once, and `Refresh` must follow to give the wheel its items. After a drag the wheel waits until
 * the scroll is slow, then docks the nearest cell at the first degree, gradually if there is a
 * transition component.
 */
#include "ui/lists/circle_loop.h"

#include <algorithm>

#include "platform/runtime/time.h"

namespace Framework {

using namespace Engine;

namespace {

constexpr float kDockTime = 0.5f;

int Wrap(int64_t value, int count) {
    // `%` keeps the sign, so -1 of 5 needs the second step: (-1 + 5) % 5 = 4. The 64-bit value
    // keeps sums of two ints from overflowing.
    return static_cast<int>((value % count + count) % count);
}

}  // namespace

void CircleLoopTransition::Transition(float begin, float end, float time) {
    begin_ = begin;
    end_ = end;
    time_ = time;
    curTime_ = 0;
    running_ = true;
}

void CircleLoopTransition::Kill(bool complete) {
    // The flag is cleared first, so a callback that comes back here does nothing and `OnFinish`
    // runs once for each run.
    if (!std::exchange(running_, false)) return;
    if (complete) OnTransition(end_);
    OnFinish();
}

void CircleLoopTransition::FixedUpdate() {
    if (!running_) return;
    curTime_ += Time::DeltaTime();
    // The last step lands exactly on `end_`, however far the frame overshot.
    curTime_ > time_ ? Kill(true) : OnTransition(Math::Lerp(begin_, end_, curTime_ / time_));
}

void CircleLoop::Init(ScrollDir direction, ScrollRotateDir rotateDir, int totalCells, float radius, float cellRadius,
                      Handlers handlers) {
    if (!cells_.empty() || totalCells < 1) throw Error("a wheel is initialised once, with a cell at least");
    viewPort_ = Cast<RectTransform>(GetTransform().Find("Circle/ViewPort"));
    Transform& circle = *viewPort_->Parent();
    axis_ = static_cast<int>(direction);
    turnSign_ = rotateDir == ScrollRotateDir::CCW ? -1 : 1;
    radius_ = radius;
    cellRadius_ = cellRadius;
    handlers_ = std::move(handlers);
    Scroll().onValueChanged.Add({this, &CircleLoop::FollowScroll});
    if (auto* transition = GetComponent<CircleLoopTransition>())
        transition->OnTransition = {this, &CircleLoop::SetRotation};

    for (int slot = 0; slot < totalCells; ++slot) {
        cells_.push_back({ScrollCell(circle).rect});
        cells_.back().rect->SetName(fmt::format("cell_{}", slot));
    }
    PlaceCells();
}

void CircleLoop::Refresh(int totalNum, float firstDegree, int defaultListIndex, bool needDock, bool dockComplete) {
    if (totalNum <= 0) return;
    if (cells_.empty()) throw Error("the wheel '{}' has not been initialised", Name());
    // Only the rect is kept. With `isShowing` cleared, `FollowScroll` fills every visible cell
    // anew.
    for (CircleScrollCell& cell : cells_) cell = {cell.rect};
    totalNum_ = totalNum;
    firstDegree_ = firstDegree;
    defaultListIndex_ = defaultListIndex;
    NeedDock = needDock;
    dockComplete_ = dockComplete;
    canDock_ = false;
    current_ = previous_ = {};
    SetRotation(firstDegree);
    FollowScroll();
}

int CircleLoop::SlotAfter(int slot, int steps) const {
    return Wrap(int64_t{slot} + steps, TotalCells());
}

int CircleLoop::SlotOf(int listIndex) const {
    const auto found = std::ranges::find(cells_, listIndex, &CircleScrollCell::listIndex);
    // A negative index never matches, as cells without an item hold -1.
    return listIndex < 0 || found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

float CircleLoop::OffsetOf(int slot) const {
    const Vector2 place = cells_[slot].rect->AnchoredPosition();
    // With a first degree of 90, a cell at 120 gives 30.
    return std::atan2(place.y, place.x) * Math::kRad2Deg - firstDegree_;
}

float CircleLoop::Rotation() const {
    return Scroll().content->AnchoredPosition()[axis_] * sensitivity * turnSign_;
}

void CircleLoop::SetRotation(float degrees) {
    Vector2 position = Scroll().content->AnchoredPosition();
    // The inverse of `Rotation`; the sign is its own inverse. With a sensitivity of 0.5 and a sign
    // of -1, 90 degrees is a position of -180, and -180 * 0.5 * -1 is 90 again. The sensitivity
    // must not be 0.
    position[axis_] = degrees / sensitivity * turnSign_;
    Scroll().content->SetAnchoredPosition(position);
    PlaceCells();
}

void CircleLoop::PlaceCells() const {
    for (int slot = 0; slot < TotalCells(); ++slot) {
        const float angle = (360.0f / float(TotalCells()) * float(slot) + Rotation()) * Math::kDeg2Rad;
        cells_[slot].rect->SetAnchoredPosition(Vector2{std::cos(angle), std::sin(angle)} * radius_);
    }
}

// Outwards from slot 0 on both sides, so that each cell finds a neighbour that has an item.
void CircleLoop::FollowScroll(Vector2) {
    if (totalNum_ <= 0) return;
    PlaceCells();
    CheckCell(0, -1);
    // Six cells are checked in the order 0, 1, 5, 2, 4, 3; the test below keeps the middle one
    // from being checked twice.
    for (int low = 1, high = TotalCells() - 1; low <= high; ++low, --high) {
        CheckCell(low, -1);
        if (low < high) CheckCell(high, 1);
    }
    CheckDock();
}

bool CircleLoop::IsInViewPort(int slot) const {
    const Vector2 offset = cells_[slot].rect->AnchoredPosition() - viewPort_->AnchoredPosition();
    // The cell radius widens the viewport, so a cell keeps its item until it is wholly outside.
    const Vector2 reach = viewPort_->LocalRect().Size() / 2 + Vector2{cellRadius_, cellRadius_};
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

void CircleLoop::CheckCell(int slot, int searchStep) {
    if (!IsAlive()) return;
    if (!IsInViewPort(slot)) return Hide(slot);
    CircleScrollCell& cell = cells_[slot];
    // Items are given only on entry. A cell that gets none stays empty until it leaves and
    // returns.
    if (std::exchange(cell.isShowing, true)) return;
    const int item = ItemFor(slot, searchStep);
    // No item shows twice. With 3 items, 5 visible cells and default 0, slots 0, 1 and 4 take
    // items 0, 1 and 2, and slots 2 and 3 stay hidden.
    cell.listIndex = SlotOf(item) < 0 ? item : -1;
    cell.rect->GetSceneObject().SetActive(cell.listIndex >= 0);
    if (!handlers_.update || cell.listIndex < 0) return;

    lastShownSlot_ = slot;
    handlers_.update(cell.rect.Get(), item, slot);
    // The selected item is back in view, perhaps in another cell. `false` sets this call apart
    // from a new choice, for which `Select` passes `true`.
    if (item != current_.listIndex) return;
    previous_.cellIndex = -1;
    current_.cellIndex = slot;
    handlers_.select(false, RectOf(slot), slot, item, nullptr, -1, previous_.listIndex);
}

int CircleLoop::ItemFor(int slot, int searchStep) const {
    const auto itemAt = [&](int steps) { return cells_[SlotAfter(slot, steps)].listIndex; };
    if (itemAt(-1) >= 0) return Wrap(int64_t{itemAt(-1)} + 1, totalNum_);
    if (itemAt(1) >= 0) return Wrap(itemAt(1) - 1, totalNum_);
    // A filled cell further off counts as the neighbour: item 4 found three slots back gives 5.
    for (int steps = 2; steps < TotalCells(); ++steps) {
        if (const int item = itemAt(steps * searchStep); item >= 0) return Wrap(int64_t{item} - searchStep, totalNum_);
    }
    // No cell has an item yet, as after `Refresh`. A negative default leaves the wheel empty.
    return defaultListIndex_ < 0 ? defaultListIndex_ : defaultListIndex_ % totalNum_;
}

void CircleLoop::Hide(int slot) {
    CircleScrollCell& cell = cells_[slot];
    // Runs before the cell is cleared. Only the cell of the selection is dropped; its item stays,
    // so that `CheckCell` can report its return.
    if (current_.cellIndex >= 0 && cell.listIndex == current_.listIndex) {
        previous_.cellIndex = std::exchange(current_.cellIndex, -1);
        handlers_.select(false, nullptr, -1, current_.listIndex, RectOf(previous_.cellIndex), previous_.cellIndex,
                         previous_.listIndex);
    }
    cell = {cell.rect};
    if (cell.rect) cell.rect->GetSceneObject().SetActive(false);
}

void CircleLoop::Select(Selection selection) {
    previous_ = std::exchange(current_, selection);
    // The handler is not called for a cell out of view; `CheckCell` calls it once the cell shows
    // the item.
    if (selection.cellIndex >= 0 && !cells_[selection.cellIndex].isShowing) return;
    handlers_.select(true, RectOf(selection.cellIndex), selection.cellIndex, selection.listIndex,
                     RectOf(previous_.cellIndex), previous_.cellIndex, previous_.listIndex);
}

// Selects the item and returns the degrees from the first degree to its cell, but leaves the
// turning to the caller. 0 also stands for nothing to do.
float CircleLoop::SelectCellByListIndex(int listIndex) {
    if (listIndex == current_.listIndex || listIndex >= totalNum_) return 0;
    if (listIndex < 0) return Select({}), 0;
    if (lastShownSlot_ < 0) return 0;

    // Of 10 items, from 8 to 1 is 3 ahead or 7 back, so the distance is 3.
    const int ahead = Wrap(int64_t{listIndex} - cells_[lastShownSlot_].listIndex, totalNum_);
    const int distance = std::min(ahead, totalNum_ - ahead);
    int slot = distance == 0 ? lastShownSlot_ : SlotOf(listIndex);
    if (slot < 0) {
        // The item is on no cell, so both ways round are counted in slots and the cell nearer to
        // the first degree is taken.
        const int forward = SlotAfter(lastShownSlot_, ahead), backward = SlotAfter(lastShownSlot_, ahead - totalNum_);
        slot = std::abs(OffsetOf(forward)) < std::abs(OffsetOf(backward)) ? forward : backward;
    }

    float turn = OffsetOf(slot);
    // More than half a ring is turned the other way: with 8 cells and a distance of 5, 150 becomes
    // -210. Each full ring of distance then adds 360, so a distance of 10 makes 90 into 450.
    if (2 * (distance % TotalCells()) > TotalCells()) turn -= 360 * Math::Sign(turn);
    turn += static_cast<float>(distance / TotalCells()) * 360 * Math::Sign(turn);
    Select({slot, listIndex});
    return turn;
}

void CircleLoop::ResetAllSelectCell() const {
    // The selection itself stays, so choosing the same item again still returns 0.
    for (int slot = 0; slot < TotalCells(); ++slot) handlers_.resetSelect(RectOf(slot));
}

void CircleLoop::UpdateCell(int listIndex) const {
    if (const int slot = SlotOf(listIndex); slot >= 0) handlers_.update(RectOf(slot), listIndex, slot);
}

void CircleLoop::OnBeginDrag(PointerEvent&) {
    // Cleared before `StopDock`, which may turn the wheel to the end of its docking.
    canDock_ = false;
    StopDock();
}

void CircleLoop::OnEndDrag(PointerEvent&) {
    canDock_ = true;
    // Docks at once after a release at rest; otherwise `FollowScroll` tries again as the wheel
    // slows.
    CheckDock();
}

void CircleLoop::CheckDock() {
    // The speed must be strictly below the limit, so a `dockMinSpeed` of 0 never docks here.
    if (!NeedDock || !canDock_ || cells_.empty() || !(Length(Scroll().Velocity()) < dockMinSpeed)) return;
    float nearest = OffsetOf(0);
    for (int slot = 1; slot < TotalCells(); ++slot) {
        if (std::abs(OffsetOf(slot)) < std::abs(nearest)) nearest = OffsetOf(slot);
    }
    DockOffsetDegreeToFirstDegree(nearest);
}

void CircleLoop::DockOffsetDegreeToFirstDegree(float offset) {
    const float from = Rotation();
    // Cleared before the wheel moves, as a scroll change reaches `CheckDock`, which would start
    // docking again.
    canDock_ = false;
    Scroll().StopMovement();
    auto* transition = GetComponent<CircleLoopTransition>();
    if (!NeedDock || !transition) return SetRotation(from - offset);
    StopDock();
    // `from` was read before `StopDock`, so the turn starts there even if that call jumped to an
    // earlier target.
    transition->Transition(from, from - offset, kDockTime);
}

void CircleLoop::StopDock() {
    if (auto* transition = GetComponent<CircleLoopTransition>(); transition && NeedDock)
        transition->Kill(dockComplete_);
}

}  // namespace Framework
