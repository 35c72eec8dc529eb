#include "ui/lists/irregular_loop.h"

#include <algorithm>

namespace Framework {

using namespace Engine;

namespace {

/// Where each line starts, and after them where the last ends; raises for lines longer than a float places exactly.
std::vector<float> StartsOf(const IrregularList::Lines& lines) {
    std::vector<float> starts = {0};
    for (int64_t end = 0; const auto& line : lines) {
        if (!line) throw Error("a line record is missing");
        RequireExactLength(static_cast<double>(end += std::max(0, line->lineWidth)));
        starts.push_back(static_cast<float>(end));
    }
    return starts;
}

void RequireUsable(const IrregularList::Lines& lines) {
    StartsOf(lines);
}

}  // namespace

void IrregularList::Init(ScrollDir direction, Lines lines) {
    RequireUsable(lines);
    if (!Attach(direction, "IrregularLoop")) return;
    lines_ = std::move(lines);
    starts_.clear();
}

void IrregularList::UpdateIrregularInfo(Lines lines, bool forceUpdate, bool removeOldCell) {
    RequireInit();
    RequireUsable(lines);
    lines_ = std::move(lines);
    UpdateCells(forceUpdate, removeOldCell);
}

// Measured again here, as a script may lengthen a line that the list holds.
void IrregularList::CalculateAllCellsPosition() {
    starts_ = StartsOf(lines_);
    SetContentLength(starts_.back());
}

// Pulled beyond an end, the view keeps the nearest line; and of two lines, the second always shows.
std::vector<int> IrregularList::VisibleIndices() const {
    const int count = static_cast<int>(lines_.size());
    if (count == 0) return {};
    const int started = static_cast<int>(std::ranges::upper_bound(starts_, ViewStart()) - starts_.begin());
    std::vector<int> visible{Math::Clamp(started - 1, 0, count - 1)};
    for (int next = visible.back() + 1;
         next < count && (count == 2 || (next + 1 < std::ssize(starts_) && IsInView(StartOf(next), LengthOf(next))));
         ++next) {
        visible.push_back(next);
    }
    return visible;
}

void IrregularList::UpdateCell(int index) {
    if (index < 0 || index >= std::ssize(lines_)) throw Error("the list has no line {}", index);
    const std::shared_ptr<IrregularInfo> line = lines_[index];
    RectTransform& cell = CellFor(index, line->type);
    cell.SetName(fmt::format("cell{}", index));
    Place(cell, StartOf(index), LengthOf(index), 0, ContentLength(CrossAxis()));
    fill(&cell, index, line->type, Value(line->param));
}

void IrregularList::SetNormalizedScrollPos(Vector2 position) {
    RequireInit();
    TypedCellList::SetNormalizedScrollPos(position);
    UpdateCells(true, true);
}

void IrregularList::Clear() {
    Detach();
    fill = {};
    ClearCells();
}

}  // namespace Framework
