#pragma once

#include "platform/math/vector.h"
#include "platform/object/shared.h"
#include "world/fog/fow_mask_texture.h"

namespace Velk {

/// A cell of the fog: `x` counts along the world's x, `y` along its z.
struct FOWMapPos {
    int x = 0, y = 0;

    bool operator==(const FOWMapPos&) const = default;
};

/// The circle that one explorer sees.
struct FOWFieldData : Engine::Shared {
    Engine::Vector3 position;
    float radius = 0;
};

using FOWFieldDatas = std::vector<std::shared_ptr<FOWFieldData>>;

/// The grid of cells over the fog's area, and which of them the explorers see.
class FOWMap {
public:
    /// `begin` is the area's minimum corner. The sizes are positive, in world units and in cells.
    FOWMap(Engine::Vector3 begin, float xSize, float zSize, int texWidth, int texHeight);

    /// It may lie outside the grid, as that of a position that is no number does.
    FOWMapPos CellOf(Engine::Vector3 position) const;
    /// Makes the cells within the circles the visible ones.
    void CalculateFOV(const FOWFieldDatas& fields);
    bool IsVisibleInMap(FOWMapPos cell) const { return mask_.IsVisible(cell.x, cell.y); }

    FOWMaskTexture& Mask() { return mask_; }
    const FOWMaskTexture& Mask() const { return mask_; }

private:
    Engine::Vector3 begin_;
    float invDeltaX_, invDeltaZ_;  ///< Cells for each world unit.
    FOWMaskTexture mask_;
};

}  // namespace Velk
