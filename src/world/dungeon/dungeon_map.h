#pragma once

#include <map>

#include "world/dungeon/tiling_controller.h"

namespace Velk {

/// A dungeon's board: the tiles of the active system's point graph, by their numbers.
class DungeonMap final : public Engine::Component {
public:
    /// Rescans the graphs and fills the board; once only. A node without a tile, or whose tile repeats a number, is
    /// left out with an error line.
    void Init();

    /// Null for a number that is not on the board.
    TilingController* GetTiling(int tileIndex) const;
    /// Whether one can step from the first tile to the second.
    bool IsNeighbour(int startIndex, int endIndex) const;

    /// Later calls `cb` with the numbers of the tiles from start to end; with none when there is no route.
    /// Raises for a number that is not on the board.
    void GetABPath(int startIndex, int endIndex, const Engine::ScriptFunction& cb) const;

    std::map<int, Engine::Handle<TilingController>> maps;

private:
    void Enter(const Engine::NavNode& node);
    Engine::Vector3 PositionOf(int tileIndex) const;

    bool hasInit_ = false;
};

}  // namespace Velk
