#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/object/handle.h"

namespace Engine {

class SceneObject;

/// Where the cells of a grid lie in the world.
struct GridLayout {
    Vector3 center;
    Quaternion rotation;
    int width = 0, depth = 0;
    Vector2 cellSize{1, 1};

    /// Grid space counts cells from the grid's corner in x and z, and keeps the height above the centre in y.
    Vector3 ToGrid(Vector3 world) const;
    Vector3 ToWorld(Vector3 grid) const;
    /// x + z * width of the cell nearest to a point. The grid must have cells.
    int NearestIndex(Vector3 world) const;
};

/// What a scan of one graph found. A later scan makes a new map, so whoever holds nodes of this one is not disturbed.
struct NavMap {
    struct Node {
        Vector3 position;
        bool walkable = true;
        int tag = 0;
        float penalty = 0;  ///< Added to the cost of entering, in world units.
        int area = 0;       ///< Walkable nodes that are connected, in either direction, share one; others have 0.
    };

    std::span<const int> LinksOf(int node) const {
        return {links.data() + firstLink[node], links.data() + firstLink[node + 1]};
    }

    std::vector<Node> nodes;
    std::vector<int> links;      ///< The nodes that can be stepped to, grouped by the node that they start from.
    std::vector<int> firstLink;  ///< One more entry than there are nodes.

    std::optional<GridLayout> grid;            ///< Of a grid graph.
    std::vector<Handle<SceneObject>> objects;  ///< Of a point graph: each node's.
};

/// One node of a map.
class NavNode {
public:
    NavNode(std::shared_ptr<NavMap> map, int index) : map_(std::move(map)), index_(index) {}

    /// Within its graph; x + z * width in a grid.
    int Index() const { return index_; }
    NavMap::Node& Data() const { return map_->nodes[index_]; }
    Vector3 Position() const { return Data().position; }
    const std::shared_ptr<NavMap>& Map() const { return map_; }

    bool IsGridNode() const { return map_->grid.has_value(); }
    /// What a point node was made from; null for a grid node.
    SceneObject* GetSceneObject() const;

    /// In a stable order, whether they are walkable or not.
    std::vector<NavNode> Connections() const;
    bool ConnectsTo(const NavNode& other) const;

    /// The point of a grid node's cell that is nearest to `point`; a point node's own position.
    Vector3 ClosestPoint(Vector3 point) const;

    bool operator==(const NavNode&) const = default;

private:
    std::shared_ptr<NavMap> map_;
    int index_;
};

}  // namespace Engine
