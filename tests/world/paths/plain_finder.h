/*
 * Builds a random grid twice, in its own hash sets and in the caller's map, so that two searches
 * can be compared on the same cells. Find runs Search for the single steps, then uses IsClear to
 * drop those that a straight line makes needless. RouteOf puts the real finder's answer into the
 * same form, a list of cells without the start.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/paths/astar_path_finder.h"

namespace Testing {

/// The grid search written the plainest way, with nested hash maps and a scan of the open set. It shares no code with
/// the real one, whose routes it checks and whose speed it is the baseline for.
class PlainFinder {
public:
    using Cell = Framework::Cell;

    /// A square with a quarter of its cells blocked, here and in `map`.
    PlainFinder(int size, unsigned seed, Framework::MapData& map) {
        std::mt19937 random(seed);
        // One draw is made for each cell, so a seed and size fix the map. With size 40, i = 83 is
        // the cell x 2, y 3.
        for (int i = 0; i < size * size; ++i) {
            if (random() % 4 == 0) continue;
            columns_[i / size].insert(i % size);
            map.SetWalkable(i / size, i % size);
        }
    }

    // Cells outside the square have no entry, so they count as blocked and the search needs no
    // bounds check.
    bool IsWalkable(int x, int y) const {
        const auto column = columns_.find(x);
        return column != columns_.end() && column->second.contains(y);
    }

    /// The turning points to a walkable goal; none when there is no route.
    std::vector<Cell> Find(Cell start, Cell goal) const {
        const std::vector<Cell> steps = Search(start, goal);
        std::vector<Cell> kept;
        for (size_t i = 0; i < steps.size(); ++i) {
            // start moves to each cell kept, and a step is kept when the one after it can't be
            // seen from there. The last step is kept first of all, which also guards steps[i + 1].
            if (i + 1 == steps.size() || !IsClear(start, steps[i + 1])) kept.push_back(start = steps[i]);
        }
        return kept;
    }

private:
    struct Node {
        Cell cell;
        float g = 0, f = 0;
        Node* parent = nullptr;
    };
    using Heap = std::vector<Node*>;

    static float Length(int x, int y) { return std::sqrt(static_cast<float>(x * x + y * y)); }

    // Places count from 1, so the parent of q is q / 2. The climb goes on to the root even past an
    // ordered pair, because Search may have lowered the f of a node already in the heap.
    static void Push(Heap& heap, Node* node) {
        heap.push_back(node);
        for (size_t q = heap.size(); q > 1; q /= 2) {
            if (heap[q - 1]->f < heap[q / 2 - 1]->f) std::swap(heap[q - 1], heap[q / 2 - 1]);
        }
    }

    // The heap must not be empty. The left child rises only if it is strictly smaller than the
    // right, so a tie between them goes right, which can decide between equal routes.
    static Node* Pop(Heap& heap) {
        Node* top = std::exchange(heap.front(), heap.back());
        heap.pop_back();
        for (size_t q = 1; 2 * q <= heap.size();) {
            Node *&parent = heap[q - 1], *&left = heap[2 * q - 1];
            const bool hasRight = 2 * q < heap.size();
            if ((!hasRight || left->f < heap[2 * q]->f) && left->f < parent->f) {
                std::swap(parent, left), q = 2 * q;
            } else if (hasRight && heap[2 * q]->f < parent->f) {
                std::swap(parent, heap[2 * q]), q = 2 * q + 1;
            } else {
                break;
            }
        }
        return top;
    }

    std::vector<Cell> Search(Cell start, Cell goal) const {
        std::unordered_map<int, std::unordered_map<int, Node>> nodes;
        std::unordered_set<Node*> closed;
        Heap open;
        Node* at = &(nodes[start.x][start.y] = {start});
        for (; at->cell != goal; at = Pop(open)) {
            for (const auto [dx, dy] : {Cell{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}) {
                const int x = at->cell.x + dx, y = at->cell.y + dy;
                // A diagonal step needs both cells beside it: (0,0) to (1,1) needs (1,0) and
                // (0,1).
                if (!IsWalkable(x, y) || (dx && dy && !(IsWalkable(x, at->cell.y) && IsWalkable(at->cell.x, y))))
                    continue;
                // The distance left counts double, which favours cells near the goal over the
                // shortest route. A first step from (0,0) to (1,0) towards (3,0) has g = 1 and f =
                // 1 + 2 * 2 = 5.
                const float g = at->g + (dx && dy ? 1.4142135f : 1), f = g + 2 * Length(x - goal.x, y - goal.y);
                // Pointers to nodes stay valid as the maps grow, since unordered_map keeps its
                // elements in place when it rehashes.
                Node& next = nodes[x][y];
                const bool known = std::ranges::find(open, &next) != open.end() || closed.contains(&next);
                // A known node is rewritten where it is, neither moved in the heap nor reopened.
                // The start has f = 0, which no step can beat, so its parent stays null and ends
                // the walk back.
                if (!known || f < next.f) next = {{x, y}, g, f, at};
                if (!known) Push(open, &next);
            }
            closed.insert(at);
            if (open.empty()) return {};
        }
        std::vector<Cell> steps;
        for (; at->parent; at = at->parent) steps.push_back(at->cell);
        return {steps.rbegin(), steps.rend()};
    }

    bool IsClear(Cell from, Cell to) const {
        const int x = to.x - from.x, y = to.y - from.y;
        // from and to must differ, or the length divided by is zero. The last sample can pass the
        // target: for an offset of (2,1), t = 3 looks at (3,1), which must be walkable too.
        for (int t = 0; t < Length(x, y) + 1; ++t) {
            const auto along = [&](int whole) { return static_cast<int>(std::lrint(whole * t / Length(x, y))); };
            if (!IsWalkable(from.x + along(x), from.y + along(y))) return false;
        }
        return true;
    }

    std::unordered_map<int, std::unordered_set<int>> columns_;
};

inline std::vector<Framework::Cell> RouteOf(Framework::AStarPathFinder& finder, Framework::Cell start,
                                            Framework::Cell goal) {
    Framework::AStarPathResult result;
    finder.Find(start.x, start.y, goal.x, goal.y, result, 0);
    std::vector<Framework::Cell> cells;
    for (const auto& point : result.GetPoints()) cells.push_back({point->gridX, point->gridY});
    return cells;
}

}  // namespace Testing
