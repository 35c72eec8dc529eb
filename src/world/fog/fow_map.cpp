#include "world/fog/fow_map.h"

#include <algorithm>

namespace Velk {

using namespace Engine;

namespace {

/// The cells from `first` up to but not including `end`.
struct CellSpan {
    int first, end;
};

CellSpan SpanAround(int64_t centre, int64_t reach, int cellCount) {
    const auto inGrid = [&](int64_t cell) { return static_cast<int>(std::clamp<int64_t>(cell, 0, cellCount)); };
    return {inGrid(centre - reach), inGrid(centre + reach)};
}

}  // namespace

FOWMap::FOWMap(Vector3 begin, float xSize, float zSize, int texWidth, int texHeight)
    : begin_(begin),
      invDeltaX_(1 / (xSize / texWidth)),
      invDeltaZ_(1 / (zSize / texHeight)),
      mask_(texWidth, texHeight) {}

FOWMapPos FOWMap::CellOf(Vector3 position) const {
    const Vector3 offset = position - begin_;
    return {Math::FloorToInt(offset.x * invDeltaX_), Math::FloorToInt(offset.z * invDeltaZ_)};
}

void FOWMap::CalculateFOV(const FOWFieldDatas& fields) {
    for (const auto& field : fields) CalculateMask(*field);
    mask_.MarkAsUpdated();
}

// The disc is one cell short on its +x and +z sides, and is round in cells rather than in the world.
void FOWMap::CalculateMask(const FOWFieldData& field) {
    const FOWMapPos centre = CellOf(field.position);
    const int64_t reachX = Math::TruncateToInt(field.radius * invDeltaX_);
    const int64_t reachZ = Math::TruncateToInt(field.radius * invDeltaZ_);
    const CellSpan columns = SpanAround(centre.x, reachX, mask_.Width());
    const CellSpan rows = SpanAround(centre.y, reachZ, mask_.Height());
    for (int row = rows.first; row < rows.end; ++row) {
        const int64_t dz = int64_t{row} - centre.y;
        for (int column = columns.first; column < columns.end; ++column) {
            const int64_t dx = int64_t{column} - centre.x;
            if (dx * dx + dz * dz <= reachX * reachX) mask_.SetAsVisible(column, row);
        }
    }
}

}  // namespace Velk
