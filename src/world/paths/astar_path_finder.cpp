#include "world/paths/astar_path_finder.h"

#include "core/logging/clogger.h"
#include "platform/diagnostics/error.h"
#include "platform/math/scalar.h"

namespace Framework {

namespace {

constexpr size_t kNeighbours = 8;
/// The cells of lines that smoothing a route may look at in all: a straight corridor of n cells asks for n^2 / 2, which
/// for the 65,536 of a map file took most of a minute. It is enough for a clear field 4,000 cells across.
constexpr int64_t kSmoothingSamples = int64_t{1} << 24;

float Distance(Cell a, Cell b) {
    const double x = double(a.x) - b.x, y = double(a.y) - b.y;
    return std::sqrt(static_cast<float>(x * x + y * y));
}

Cell CellOf(const std::shared_ptr<AStarPathPoint>& point) {
    return {point->gridX, point->gridY};
}

/// Where the sample of the line at `step` lies: the samples lie one cell's length apart, from `from` towards `to`.
/// Along each axis it only grows, only shrinks or stays, as `step` grows.
std::pair<int64_t, int64_t> SampleOnLine(Cell from, Cell to, float length, int64_t step) {
    const auto along = [&](int start, int end) {
        const float offset = step == 0 ? 0 : static_cast<float>((double(end) - start) * double(step)) / length;
        return start + int64_t{Engine::Math::RoundToInt(offset)};
    };
    return {along(from.x, to.x), along(from.y, to.y)};
}

/// The steps from `first` to `last` whose sample lies at `wanted` along one axis, from `start` towards `end`.
template <class Coordinate>
std::pair<int64_t, int64_t> StepsAt(int start, int end, int64_t wanted, int64_t first, int64_t last,
                                    Coordinate coordinate) {
    if (start == end) return wanted == start ? std::pair{first, last} : std::pair{last + 1, last};
    const int64_t sign = end > start ? 1 : -1;
    // The first step whose sample lies at or beyond `bound`.
    const auto firstReaching = [&](int64_t bound) {
        int64_t low = first, high = last + 1;
        while (low < high) {
            const int64_t middle = low + (high - low) / 2;
            if (sign * coordinate(middle) >= sign * bound) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    };
    return {firstReaching(wanted), firstReaching(wanted + sign) - 1};
}

}  // namespace

const IAStarMapData& AStarPathFinder::Map() const {
    if (!mapData_) throw Engine::Error("no map has been set");
    return *mapData_;
}

inline bool AStarPathFinder::IsWalkable(int64_t x, int64_t y) const {
    if (!std::in_range<int>(x) || !std::in_range<int>(y)) return false;
    const Cell cell{static_cast<int>(x), static_cast<int>(y)};
    return walkableSet_ ? walkableSet_->Contains(cell) : Map().IsWalkable(cell.x, cell.y);
}

/// Samples the line at steps of one cell's length; the last sample may lie up to one step beyond `to`.
template <class Accept>
std::optional<Cell> AStarPathFinder::FirstOnLine(Cell from, Cell to, int64_t firstStep, int64_t lastStep,
                                                 Accept accept) const {
    const float length = Distance(from, to);
    for (int64_t step = firstStep; step <= lastStep && static_cast<float>(step) < length + 1; ++step) {
        const auto [x, y] = SampleOnLine(from, to, length, step);
        if (accept(IsWalkable(x, y))) return Cell{static_cast<int>(x), static_cast<int>(y)};
    }
    return std::nullopt;
}

/// The first walkable cell that the samples of FirstOnLine land on, found from the cells: for a line that crosses
/// many more steps than the map has cells, as it may across a map whose cells lie billions of cells apart.
std::optional<Cell> AStarPathFinder::FirstCellOnLine(Cell from, Cell to, int64_t firstStep, int64_t lastStep) const {
    const float length = Distance(from, to);
    // The last step that FirstOnLine takes: a float lies within a few hundred of a step this far.
    lastStep = std::min(lastStep, static_cast<int64_t>(std::ceil(length + 1)) - 1);
    while (lastStep >= firstStep && static_cast<float>(lastStep) >= length + 1) --lastStep;
    const auto xAt = [&](int64_t step) { return SampleOnLine(from, to, length, step).first; };
    const auto yAt = [&](int64_t step) { return SampleOnLine(from, to, length, step).second; };
    std::optional<int64_t> firstHit;
    for (const Cell cell : Map().Cells()) {
        const auto [xFirst, xLast] = StepsAt(from.x, to.x, cell.x, firstStep, lastStep, xAt);
        const auto [yFirst, yLast] = StepsAt(from.y, to.y, cell.y, firstStep, lastStep, yAt);
        const int64_t hit = std::max(xFirst, yFirst);
        if (hit <= std::min(xLast, yLast) && (!firstHit || hit < *firstHit)) firstHit = hit;
    }
    if (!firstHit) return std::nullopt;
    const auto [x, y] = SampleOnLine(from, to, length, *firstHit);
    return Cell{static_cast<int>(x), static_cast<int>(y)};
}

// A line that would take more samples than are left counts as blocked.
bool AStarPathFinder::IsDirectWalkable(Cell from, Cell to, int64_t& samplesLeft) const {
    return !FirstOnLine(from, to, 0, INT64_MAX, [&](bool walkable) { return !walkable || --samplesLeft < 0; });
}

/// A goal may lie billions of cells off the map, so only the steps that can land within the map's extent are sampled.
std::optional<Cell> AStarPathFinder::NearestWalkableInLine(Cell goal, Cell start) const {
    const auto [min, max] = Map().Extent();
    const double nearest = Distance(goal, {std::clamp(goal.x, min.x, max.x), std::clamp(goal.y, min.y, max.y)});
    const double farthest = nearest + Distance(min, max);
    // For the rounding of samples to cells, and of long distances to floats.
    const double slack = 2 + farthest * 1e-6;
    const auto firstStep = static_cast<int64_t>(std::max(nearest - slack, 1.0));
    const auto lastStep = static_cast<int64_t>(farthest + slack);
    if (lastStep - firstStep > static_cast<int64_t>(Map().Cells().size()))
        return FirstCellOnLine(goal, start, firstStep, lastStep);
    return FirstOnLine(goal, start, firstStep, lastStep, std::identity());
}

bool AStarPathFinder::Find(int startX, int startY, int endX, int endY, AStarPathResult& pathResult, int targetRange) {
    AStarPathResult::Points& points = pathResult.GetPoints();
    if (dx.size() < kNeighbours || dy.size() < kNeighbours) throw Engine::Error("dx and dy need eight entries each");
    if (std::ranges::count(points, nullptr) > 0) throw Engine::Error("the result holds a nil point");

    const Cell start{startX, startY}, end{endX, endY};
    if (start == end) return false;
    const auto goal = IsWalkable(endX, endY) ? end : NearestWalkableInLine(end, start);
    const AStarPathNode* node = goal ? RealFind(start, *goal) : nullptr;
    if (!node) return false;

    for (; node->parent; node = node->parent) {
        AStarPathPoint& point = *points.emplace_back(std::make_shared<AStarPathPoint>());
        point.gridX = node->cell.x;
        point.gridY = node->cell.y;
    }
    pathResult.Reverse();

    // What replacing the goal has already given up counts towards the range.
    const int64_t givenUp = std::max(std::abs(int64_t{goal->x} - endX), std::abs(int64_t{goal->y} - endY));
    points.resize(points.size() - std::clamp<int64_t>(targetRange - givenUp, 0, pathResult.Length()));
    OptimizePath(start, points);
    return true;
}

AStarPathFinder::AStarPathNode* AStarPathFinder::NodeAt(Cell cell) {
    const uint32_t place = index_[cell];
    return place < nodes_.size() && nodes_[place].cell == cell ? &nodes_[place] : nullptr;
}

const AStarPathFinder::AStarPathNode& AStarPathFinder::AddNode(const AStarPathNode& node) {
    index_[node.cell] = static_cast<uint32_t>(nodes_.size());
    return nodes_.push_back(node);
}

const AStarPathFinder::AStarPathNode* AStarPathFinder::RealFind(Cell start, Cell goal) {
    open_.clear();
    nodes_.clear();
    if (index_.BlockCount() > Map().Cells().size() + 1) index_.Clear();
    const AStarPathNode* node = &AddNode({start, 0, 0, nullptr});
    while (node->cell != goal) {
        Expand(*node, goal);
        if (open_.empty()) {
            CLogger::Log(fmt::format("Cannot find a path!({},{})-->({},{}).", start.x, start.y, goal.x, goal.y));
            return nullptr;
        }
        node = open_.top();
        open_.pop();
    }
    return node;
}

void AStarPathFinder::Expand(const AStarPathNode& node, Cell goal) {
    const auto ask = [&](int64_t stepX, int64_t stepY) { return IsWalkable(node.cell.x + stepX, node.cell.y + stepY); };
    // Each of the four cells beside the node also decides two diagonal steps, so the map is asked about it once.
    const bool besideX[] = {ask(-1, 0), false, ask(1, 0)}, besideY[] = {ask(0, -1), false, ask(0, 1)};
    const auto alongX = [&](int64_t step) { return std::abs(step) == 1 ? besideX[step + 1] : ask(step, 0); };
    const auto alongY = [&](int64_t step) { return std::abs(step) == 1 ? besideY[step + 1] : ask(0, step); };

    for (size_t i = 0; i < kNeighbours; ++i) {
        const int64_t stepX = dx[i], stepY = dy[i], x = node.cell.x + stepX, y = node.cell.y + stepY;
        const bool isOpen = stepY == 0   ? alongX(stepX)
                            : stepX == 0 ? alongY(stepY)
                                         : alongX(stepX) && alongY(stepY) && ask(stepX, stepY);
        if (!isOpen) continue;

        const Cell cell{static_cast<int>(x), static_cast<int>(y)};
        const float g = node.g + (std::abs(stepX) == std::abs(stepY) ? DIAGONAL_COST : HV_COST);
        const float f = g + 2 * Distance(cell, goal);
        // A node that is improved keeps its place in the heap, or stays closed.
        if (AStarPathNode* seen = NodeAt(cell)) {
            if (f < seen->f) *seen = {cell, g, f, &node};
        } else {
            open_.push(&AddNode({cell, g, f, &node}));
        }
    }
}

void AStarPathFinder::OptimizePath(Cell start, AStarPathResult::Points& points) const {
    Cell anchor = start;
    size_t kept = 0;
    int64_t samplesLeft = kSmoothingSamples;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size() && IsDirectWalkable(anchor, CellOf(points[i + 1]), samplesLeft)) continue;
        anchor = CellOf(points[i]);
        std::swap(points[kept++], points[i]);
    }
    points.resize(kept);
}

std::optional<Cell> AStarPathFinder::GetNearestWalkableGrid(Cell cell, int maxSearchCycle) const {
    for (int64_t ring = 0; ring <= std::max(0, maxSearchCycle); ++ring) {
        for (int64_t x = cell.x - ring; x <= cell.x + ring; ++x) {
            const int64_t stride = std::abs(x - cell.x) == ring ? 1 : 2 * ring;
            for (int64_t y = cell.y - ring; y <= cell.y + ring; y += stride) {
                if (IsWalkable(x, y)) return Cell{static_cast<int>(x), static_cast<int>(y)};
            }
        }
    }
    return std::nullopt;
}

}  // namespace Framework
