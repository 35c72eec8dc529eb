#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/object/shared.h"

namespace Framework {

/// One step of a route, a cell of the grid by its column and row.
struct AStarPathPoint final : Engine::Shared {
    void Reset() { gridX = gridY = 0; }

    int gridX = 0, gridY = 0;
};

/// A route in walking order: the first step first, the goal last, and the start left out.
class AStarPathResult final : public Engine::Shared {
public:
    using Points = std::vector<std::shared_ptr<AStarPathPoint>>;

    int Length() const { return static_cast<int>(points_.size()); }
    /// Counts from 0; null out of range.
    AStarPathPoint* GetPathPoint(int index) const {
        return index >= 0 && index < Length() ? points_[index].get() : nullptr;
    }
    Points& GetPoints() { return points_; }

    void Add(AStarPathPoint& point) { points_.push_back(Engine::SharedFrom(point)); }
    void Reverse() { std::ranges::reverse(points_); }

    /// Whoever has kept one of the points sees it reset.
    void Clear() {
        for (const auto& point : std::exchange(points_, {})) {
            if (point) point->Reset();
        }
    }

private:
    Points points_;
};

}  // namespace Framework
