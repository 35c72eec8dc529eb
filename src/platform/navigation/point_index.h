#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/navigation/nav_map.h"

namespace Engine {

/// Finds the nodes of a map that lie in a box without looking at the others: a tree that halves the nodes at each
/// level at the middle one along an axis, taking the axes in turn, so that a box passes by the halves it cannot reach.
/// A node with a coordinate that is no number lies in no box, and is left out.
class PointIndex {
public:
    struct Nearest {
        int node;
        float distance;
    };

    explicit PointIndex(std::span<const NavMap::Node> nodes);

    /// The indices of the nodes whose positions, as they were indexed, the box contains, in ascending order.
    std::vector<int> NodesIn(const Bounds& box) const;

    /// Of the nodes that `admits` and whose distance from `point`, taken as `Distance` takes it from their positions
    /// as they were indexed, is below `reach`, the nearest, and the lowest in index of those as near as it: the node
    /// that a look at each in turn would keep. Only the halves that could hold a node as near as the best so far are
    /// looked into.
    std::optional<Nearest> NearestTo(Vector3 point, float reach, const std::function<bool(int)>& admits) const;

private:
    struct Seeking;

    struct Entry {
        Vector3 position;
        int node;
        /// That the entries of its half before it lie at or below it along, and those after it at or above; or
        /// kOnePoint when they all lie where it does, in the order of their nodes.
        int axis = 0;
    };
    static constexpr int kOnePoint = -1;

    /// Lays out the entries from `low` to `high`, splitting them first along `axis`, or the next that they spread on.
    void Build(int low, int high, int axis);
    void Collect(const Bounds& box, int low, int high, std::vector<int>& found) const;
    void Seek(Seeking& seeking, int low, int high) const;

    std::vector<Entry> entries_;
};

}  // namespace Engine
