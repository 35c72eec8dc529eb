#pragma once

#include "platform/navigation/nav_system.h"

namespace Velk {

class TilingLink;

/// What a tile of a dungeon is: a platform or a stair.
enum class TileType { Platform = 0, Stair = 1 };

/// One numbered tile of a dungeon's board, and a node of its point graph.
class TilingController final : public Engine::Component {
public:
    /// The tile on a point node's object, or null.
    static TilingController* Of(const Engine::NavNode& node);

    /// Raises before the board's Init.
    const Engine::NavNode& Node() const;

    void GetNeighbours(const Engine::ScriptFunction& func) const;
    /// Whether the two tiles are connected in both directions.
    bool IsNeighbour(const TilingController& tile) const;

    /// Both take effect with the next batch of graph updates.
    void Walkable() const { SetWalkable(true); }
    void UnWalkable() const { SetWalkable(false); }

    /// Also brings the links' `isShow` up to date.
    void Show(bool show);
    bool IsShow() const { return isShow; }
    bool GetVisible() const;

    bool HasLink(const TilingLink* link) const;
    void AddLink(TilingLink* link);
    void ClearLink() { links.clear(); }

    int tileIndex = 0;
    TileType tileType = TileType::Platform;
    bool isReachable = true;  ///< For the scripts.
    bool isShow = true;
    std::vector<Engine::Handle<TilingLink>> links;

    // Filled by the board.
    std::optional<Engine::NavNode> node;
    std::vector<Engine::Handle<TilingController>> neighbours;

private:
    void SetWalkable(bool walkable) const;
};

}  // namespace Velk

/// Makes the nodes in a unit box around a point walkable or blocked.
class TileGUO final : public Engine::GraphUpdate {
public:
    TileGUO(Engine::Vector3 center, bool walkable) : GraphUpdate({center, Engine::Vector3::one}) {
        setWalkable = walkable;
    }
};
