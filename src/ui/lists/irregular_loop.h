#pragma once

#include "ui/lists/typed_cell_list.h"

namespace Framework {

/// One line of a list of lines of different lengths.
struct IrregularInfo : Engine::Shared {
    IrregularInfo(int cellType, int length, Engine::Value parameter)
        : type(cellType), lineWidth(length), param(std::move(parameter)) {}

    int type;
    int lineWidth;  ///< Along the scroll direction.
    Engine::Value param;
};

/// A list of lines laid end to end, one cell to a line.
class IrregularList : public TypedCellList {
public:
    using Lines = std::vector<std::shared_ptr<IrregularInfo>>;

    /// Makes no layout: a forced update follows. A second call is refused with an error line.
    void Init(ScrollDir direction, Lines lines);
    /// Raises, keeping the old lines, if a record is missing or the lines are longer than 2^24 units.
    void UpdateIrregularInfo(Lines lines, bool forceUpdate, bool removeOldCell);
    const Lines& InfoList() const { return lines_; }
    /// Where a line starts, as last laid out.
    float StartOf(int index) const { return index < std::ssize(starts_) ? starts_[index] : 0; }

    /// Fills that line at once; raises when there is none.
    void UpdateCell(int index) override;
    void CalculateAllCellsPosition() override;
    /// Also fills every line in view anew.
    void SetNormalizedScrollPos(Engine::Vector2 position) override;
    void Clear();

    /// Gets the cell, and the line's index, type and parameter.
    Engine::HandlerSlot<Engine::RectTransform*, int, int, const Engine::Value&> fill;

private:
    std::vector<int> VisibleIndices() const override;
    float LengthOf(int index) const {
        return index + 1 < std::ssize(starts_) ? starts_[index + 1] - starts_[index] : 0;
    }

    Lines lines_;
    std::vector<float> starts_;  ///< Of each line, and then the end of the last.
};

/// A list of lines of their own lengths, as a scene sets it up.
class IrregularLoop final : public IrregularList {};

}  // namespace Framework

namespace Velk {

/// One line of an irregular list: its cell type, its length along the scroll direction, and a value that the fill
/// is handed.
struct IrregularInfo final : Framework::IrregularInfo {
    using Framework::IrregularInfo::IrregularInfo;
};

/// A list of lines of different lengths, laid end to end along its scroll direction, one cell to a line: the one
/// that scripts make, with `Init(direction, lines, fill)` and a `Velk.IrregularInfo` for each line.
class InfiniteIrregularScrollView final : public Framework::IrregularList {};

}  // namespace Velk
