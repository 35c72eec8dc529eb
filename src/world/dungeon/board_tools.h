#pragma once

#include "platform/scene/transform.h"

// Aids for those who lay out boards; the game itself calls none of them.

/// Numbers the tiles of a board.
class DungeonGridName final : public Engine::Component {
public:
    /// Names the children of `Grids` from `baseNum` + 1 up, and makes each a tile with that number.
    void Change();

    Engine::Handle<Engine::Transform> Grids;  ///< When empty, the object named "Grids".
    int baseNum = 0;
};

/// The size of the unit grid that an editor draws from the origin. The client draws nothing for it.
class GridMap final : public Engine::Component {
public:
    int m_mapWidth = 10, m_mapHeight = 10;
};

/// Finds cells on an isometric grid of unit nodes.
class GridAlgorithm final : public Engine::Component {
public:
    /// x + z * width of the nearest cell. Raises for a grid without cells.
    int NearestIndex(Engine::Vector3 position) const;
    void LogCellAt(Engine::Vector3 position) const;

    int width = 10, depth = 10;
    Engine::Vector3 center, rotation;
};
