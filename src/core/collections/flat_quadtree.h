/*
 * Buckets items by grid cell, so that a lookup reads only the cells a rectangle touches instead of
 * testing each item. Registration and lookup turn rectangles into cells through the same clamped
 * conversion, so an item is found when it shares a cell with the query, even if the two rectangles
 * do not overlap. Queries fill shared members, so two threads must not query one grid at once.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <vector>

#include "platform/math/scalar.h"

namespace Framework {

/// Finds items by rectangle on the x-z plane, through a uniform grid of 5 x 5 cells. T must be hashable.
template <class T>
class FlatQuadtree {
public:
    struct Cell {
        int x = 0;
        int z = 0;
        auto operator<=>(const Cell&) const = default;
    };

    FlatQuadtree() = default;
    /// Only the cells of this inclusive range are kept.
    FlatQuadtree(int minGridX, int minGridZ, int maxGridX, int maxGridZ)
        : kept_{{minGridX, minGridZ}, {maxGridX, maxGridZ}} {}

    static Cell PosToGrid(float x, float z) {
        // Floor rather than truncation keeps the cells below zero the same size: -0.1 falls in
        // cell -1, and 5 in cell 1.
        return {Engine::Math::FloorToInt(x / kCellSize), Engine::Math::FloorToInt(z / kCellSize)};
    }

    void Register(float minX, float minZ, float maxX, float maxZ, const T& item) {
        // An item wholly outside the kept cells is dropped silently, because the clamped range is
        // empty.
        Covered(minX, minZ, maxX, maxZ).ForEach([&](Cell cell) { cells_[cell].push_back(item); });
    }

    /// Each item once, those of the rectangle's centre cell first. The next query overwrites the list.
    const std::vector<T>& Query(float minX, float minZ, float maxX, float maxZ) {
        result_.clear();
        const Range range = Covered(minX, minZ, maxX, maxZ);
        if (range.IsEmpty()) return result_;
        // The loop below visits this cell again, but met_ lets each item into the result only
        // once.
        Collect(range.Centre());
        range.ForEach([this](Cell cell) { Collect(cell); });
        met_.clear();
        return result_;
    }

    const std::vector<T>& GetQueryResult() const { return result_; }
    bool HasData() const { return !cells_.empty(); }

    void Clear() {
        cells_.clear();
        result_.clear();
    }

private:
    static constexpr float kCellSize = 5;

    struct Range {
        Cell low;
        Cell high;

        bool IsEmpty() const { return low.x > high.x || low.z > high.z; }

        Cell Centre() const {
            // The sum is taken in 64 bits, as two large ints could overflow.
            return {static_cast<int>((int64_t{low.x} + high.x) / 2), static_cast<int>((int64_t{low.z} + high.z) / 2)};
        }

        template <class Visit>
        void ForEach(Visit visit) const {
            // An int counter would overflow instead of ending the loop when high.x is the largest
            // int.
            for (int64_t x = low.x; x <= high.x; ++x) {
                for (int64_t z = low.z; z <= high.z; ++z) visit(Cell{static_cast<int>(x), static_cast<int>(z)});
            }
        }
    };

    Range Covered(float minX, float minZ, float maxX, float maxZ) const {
        const Cell low = PosToGrid(minX, minZ);
        const Cell high = PosToGrid(maxX, maxZ);
        // With the default limits, x from 200 to 210 covers cells 40 to 42 and clamps to low 40,
        // high 30, which IsEmpty reports.
        return {{std::max(low.x, kept_.low.x), std::max(low.z, kept_.low.z)},
                {std::min(high.x, kept_.high.x), std::min(high.z, kept_.high.z)}};
    }

    void Collect(Cell cell) {
        const auto items = cells_.find(cell);
        if (items == cells_.end()) return;
        for (const T& item : items->second) {
            if (met_.insert(item).second) result_.push_back(item);
        }
    }

    Range kept_{{-30, -30}, {30, 30}};
    std::map<Cell, std::vector<T>> cells_;
    std::vector<T> result_;
    std::unordered_set<T> met_;
};

}  // namespace Framework
