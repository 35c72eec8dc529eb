#pragma once

#include "platform/navigation/nav_map.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace Engine {

/// What the graphs that are scanned together may still cost, on top of each graph's own bounds.
struct ScanBudget {
    /// Pairs of point nodes in reach of each other, each of which may cost a ray and a link: as many as four point
    /// graphs of the most that each may have.
    int64_t pairsInReach = int64_t{4} << 20;
};

/// The settings of one graph, as content gives them, and how to scan the scene by them.
class NavGraph : public Shared {
public:
    /// Raises for settings that make no sense, or that would cost more than the budget holds, which it takes from.
    /// Leaves the areas to the system.
    virtual NavMap Scan(ScanBudget& budget) const = 0;
    NavMap Scan() const {
        ScanBudget budget;
        return Scan(budget);
    }
    /// The nodes that a scan would make, found without scanning.
    virtual size_t NodeCount() const = 0;
    /// The pairs of nodes that a scan weighs against each other, found without scanning.
    virtual size_t PairsWeighed() const { return 0; }
    /// Follows up a change of walkability.
    virtual void Relink(NavMap&) const {}
};

/// A grid of cells, each linked to its eight neighbours, without cutting corners.
class GridGraph final : public NavGraph {
public:
    using NavGraph::Scan;
    NavMap Scan(ScanBudget& budget) const override;
    size_t NodeCount() const override;
    void Relink(NavMap& map) const override;

    Vector3 center;
    float yaw = 0;
    int width = 10, depth = 10;  ///< In cells.
    float nodeSize = 1;

    /// A cell lies on the ground found under it, and is unwalkable without any. With no ground layers, the grid is
    /// a plane through its centre, as for flying.
    LayerMask groundMask;
    float probeHeight = 100;  ///< How far above and below the centre the ground is looked for.
    float maxSlope = 60;      ///< Degrees.
    float maxClimb = 0.6f;    ///< The greatest difference in height between linked cells.

    /// A cell is unwalkable when an upright capsule of these measures, standing on it, meets an obstacle.
    LayerMask obstacleMask;
    float agentRadius = 0.5f, agentHeight = 2;

private:
    NavMap::Node ScanCell(Vector3 middle) const;
    bool IsObstructed(Vector3 feet) const;
};

/// A node for each active child of `root`, in their order; each is linked to the near ones, in that order too.
class PointGraph final : public NavGraph {
public:
    /// An enabled NavLink on a node's object, with the index of the node at its end.
    struct LinkRule {
        int end;
        bool oneWay, cut;
    };

    using NavGraph::Scan;
    NavMap Scan(ScanBudget& budget) const override;
    size_t NodeCount() const override { return Points().size(); }
    size_t PairsWeighed() const override;

    Handle<Transform> root;
    float maxDistance = 0;   ///< 0 links no nodes but those that a NavLink joins.
    LayerMask obstacleMask;  ///< Nodes with one of these between them are not linked.

private:
    /// The active children of the root.
    std::vector<Transform*> Points() const;
    /// Links each node to those in reach, or that a rule joins to it, in their order.
    void Link(NavMap& map, const std::vector<std::vector<LinkRule>>& rules, ScanBudget& budget) const;
    /// Whether no obstacle lies between two nodes.
    bool IsClear(Vector3 from, Vector3 to) const;
};

/// On a point node's object: adds, or cuts, the link from it to another node.
class NavLink final : public Component {
public:
    Handle<Transform> end;
    bool oneWay = false;
    bool cut = false;
};

}  // namespace Engine
