#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/object/shared.h"
#include "platform/script/script_ref.h"
#include "world/paths/cell_table.h"

namespace Framework {

class Resource;

/// The cells from `min` to `max`, both included.
struct CellBox {
    Cell min, max;
};

class IAStarMapData : public Engine::Shared {
public:
    virtual bool IsWalkable(int gridX, int gridY) const = 0;
    virtual void SetWalkable(int gridX, int gridY) = 0;
    /// No cell outside it is walkable.
    virtual CellBox Extent() const = 0;
    /// Every walkable cell.
    virtual std::span<const Cell> Cells() const = 0;
    /// The walkable cells as a set that a search may read directly, sparing a virtual call for each cell it asks
    /// about; null for a map that answers only through IsWalkable. It lives as long as the map.
    virtual const CellSet* WalkableSet() const { return nullptr; }
};

/// A set of walkable cells, without bounds. Its file is little-endian: float width, float height, int32 count, and
/// that many pairs of int16 x and y.
class MapData final : public IAStarMapData {
public:
    bool IsWalkable(int gridX, int gridY) const override { return walkable_.Contains({gridX, gridY}); }
    void SetWalkable(int gridX, int gridY) override;
    CellBox Extent() const override { return extent_; }
    std::span<const Cell> Cells() const override { return cells_; }
    const CellSet* WalkableSet() const override { return &walkable_; }
    void Clear();

    /// Decodes a file from the resource cache, then tells the handler whether that succeeded. A later Load takes the
    /// place of this one's handler.
    void Load(const std::string& path, const Engine::ScriptFunction& handler, const Engine::ScriptTable& handlerTarget);

    /// Adds to the cells that are there. Raises for a short file, keeping what it has read.
    void Decode(std::string bytes);
    /// Columns come in the order of their first cell. Raises for a cell that 16 bits cannot hold.
    std::string Encode() const;

    /// For the scripts; the search does not read them.
    float gridWidth = 0, gridHeight = 0;

private:
    void OnLoaded(const Resource& resource, int load);

    CellSet walkable_;
    std::vector<Cell> cells_;  ///< In the order added.
    CellBox extent_;
    Engine::ScriptHandler loadedHandler_;
    int latestLoad_ = 0;
};

}  // namespace Framework
