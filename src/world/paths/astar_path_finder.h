#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "world/paths/astar_path_result.h"
#include "world/paths/map_data.h"
#include "world/paths/uheap.h"

namespace Framework {

/// Eight-direction search over a map of walkable cells, which never cuts corners. It is greedy (the distance to the
/// goal counts double), so its routes are quickly found but not always the shortest.
class AStarPathFinder final : public Engine::Shared {
public:
    static constexpr float HV_COST = 1, DIAGONAL_COST = 1.4142135f;

    void SetMapData(std::shared_ptr<IAStarMapData> mapData) {
        mapData_ = std::move(mapData);
        walkableSet_ = mapData_ ? mapData_->WalkableSet() : nullptr;
    }

    /// Appends the route's turning points to `pathResult`, which should be empty. The route stops `targetRange` steps
    /// short; an unwalkable goal is replaced by the first walkable cell on the line back to the start. False, with
    /// the result untouched, when the start is the goal or there is no route. Smoothing looks at some 16 million cells
    /// of lines at most; the points of a route that needs more are kept from where they ran out.
    bool Find(int startX, int startY, int endX, int endY, AStarPathResult& pathResult, int targetRange);

    /// The first walkable cell in growing square rings around `cell`.
    std::optional<Cell> GetNearestWalkableGrid(Cell cell, int maxSearchCycle) const;

    /// The offsets of the neighbours; the first eight of each are used.
    std::vector<int> dx{-1, 0, 1, 1, 1, 0, -1, -1};
    std::vector<int> dy{-1, -1, -1, 0, 1, 1, 1, 0};

private:
    struct AStarPathNode {
        Cell cell;
        float g, f;
        const AStarPathNode* parent;
    };

    struct CompareCost {
        bool operator()(const AStarPathNode* a, const AStarPathNode* b) const { return a->f < b->f; }
    };

    const IAStarMapData& Map() const;
    bool IsWalkable(int64_t x, int64_t y) const;
    template <class Accept>
    std::optional<Cell> FirstOnLine(Cell from, Cell to, int64_t firstStep, int64_t lastStep, Accept accept) const;
    std::optional<Cell> FirstCellOnLine(Cell from, Cell to, int64_t firstStep, int64_t lastStep) const;
    bool IsDirectWalkable(Cell from, Cell to, int64_t& samplesLeft) const;
    std::optional<Cell> NearestWalkableInLine(Cell goal, Cell start) const;

    AStarPathNode* NodeAt(Cell cell);
    const AStarPathNode& AddNode(const AStarPathNode& node);
    const AStarPathNode* RealFind(Cell start, Cell goal);
    void Expand(const AStarPathNode& node, Cell goal);
    void OptimizePath(Cell start, AStarPathResult::Points& points) const;

    /// Nodes that keep their places as more are added, in pages of 1,024.
    class NodePages {
    public:
        size_t size() const { return size_; }
        AStarPathNode& operator[](size_t place) { return pages_[place >> kPageBits][place & kPageMask]; }
        AStarPathNode& push_back(const AStarPathNode& node) {
            if ((size_ >> kPageBits) == pages_.size())
                pages_.push_back(std::make_unique<AStarPathNode[]>(kPageMask + 1));
            return (*this)[size_++] = node;
        }
        /// Keeps the first page, which most searches fill no further, and gives the rest back.
        void clear() {
            size_ = 0;
            pages_.resize(std::min<size_t>(pages_.size(), 1));
        }

    private:
        static constexpr size_t kPageBits = 10, kPageMask = (size_t{1} << kPageBits) - 1;
        std::vector<std::unique_ptr<AStarPathNode[]>> pages_;
        size_t size_ = 0;
    };

    std::shared_ptr<IAStarMapData> mapData_;
    const CellSet* walkableSet_ = nullptr;  ///< The map's own set, where it has one.
    /// The nodes of the current search, open or closed, which keep their places as it adds more; a cell's entry in the
    /// index is its node's place, or stale from an earlier search. The nodes lie apart from the blocks of the index,
    /// whose entries are 4 bytes in blocks of 8 by 8, so that a search takes some 300 bytes for a cell that it reaches
    /// far from all others and less for those along a corridor. A search starts afresh once the index holds more
    /// blocks than the map has cells, as earlier maps and starts off the map leave it.
    NodePages nodes_;
    CellTable<uint32_t, 3> index_;
    UHeap<const AStarPathNode*, CompareCost> open_;
};

}  // namespace Framework
