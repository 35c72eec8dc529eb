#include "world/fog/fow_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velk {

using namespace Engine;

namespace {

/// The cells from `first` up to but not including `end`.
struct CellSpan {
    int first, end;
};

int InGrid(int64_t cell, int cellCount) {
    return static_cast<int>(std::clamp<int64_t>(cell, 0, cellCount));
}

/// The largest whole number whose square is at most `value`, which is not negative.
int64_t WholeRoot(int64_t value) {
    auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

/// What one circle sees, in cells. It is one cell short on its +x and +z sides, and round in cells rather than in the
/// world: its rows reach as far as its radius along z, but its width is that along x.
struct Disc {
    FOWMapPos centre;
    int64_t reach;
    CellSpan rows;

    /// The cells of a row that it covers.
    CellSpan ColumnsOf(int row, int width) const {
        const int64_t dz = int64_t{row} - centre.y;
        const int64_t room = reach * reach - dz * dz;
        if (row < rows.first || row >= rows.end || room < 0) return {0, 0};
        const int64_t half = WholeRoot(room);
        return {InGrid(centre.x - half, width), InGrid(std::min(centre.x + half + 1, centre.x + reach), width)};
    }
};

}  // namespace

FOWMap::FOWMap(Vector3 begin, float xSize, float zSize, int texWidth, int texHeight)
    : begin_(begin),
      invDeltaX_(1 / (xSize / texWidth)),
      invDeltaZ_(1 / (zSize / texHeight)),
      mask_(texWidth, texHeight) {}

// A coordinate that is no number lies before every cell, outside the grid, rather than in its first cell.
FOWMapPos FOWMap::CellOf(Vector3 position) const {
    const Vector3 offset = position - begin_;
    const auto cell = [](float cells) {
        return std::isnan(cells) ? std::numeric_limits<int>::min() : Math::FloorToInt(cells);
    };
    return {cell(offset.x * invDeltaX_), cell(offset.z * invDeltaZ_)};
}

// Each row marks where any disc covers it once, however many discs overlap there: a thousand explorers that each saw
// the whole of a large fog cost a thousand passes over all of its cells. A row looks only at the discs whose rows
// reach it, taken up in the order of their first rows, so that sixteen thousand small circles over a tall fog no
// longer cost a look at each of them for every row.
void FOWMap::CalculateFOV(const FOWFieldDatas& fields) {
    std::vector<Disc> discs;
    for (const auto& field : fields) {
        const FOWMapPos centre = CellOf(field->position);
        const int64_t reachZ = Math::TruncateToInt(field->radius * invDeltaZ_);
        const Disc disc{centre,
                        Math::TruncateToInt(field->radius * invDeltaX_),
                        {InGrid(centre.y - reachZ, mask_.Height()), InGrid(centre.y + reachZ, mask_.Height())}};
        if (disc.rows.first < disc.rows.end) discs.push_back(disc);
    }
    std::ranges::sort(discs, {}, [](const Disc& disc) { return disc.rows.first; });

    std::vector<int> edges(mask_.Width() + 1);  // Where the discs' spans of a row start, and where they end.
    std::vector<const Disc*> reaching;
    for (int row = 0, next = 0; row < mask_.Height(); ++row) {
        for (; next < std::ssize(discs) && discs[next].rows.first <= row; ++next) reaching.push_back(&discs[next]);
        std::erase_if(reaching, [row](const Disc* disc) { return disc->rows.end <= row; });
        bool covered = false;
        for (const Disc* disc : reaching) {
            const CellSpan columns = disc->ColumnsOf(row, mask_.Width());
            if (columns.first >= columns.end) continue;
            ++edges[columns.first];
            --edges[columns.end];
            covered = true;
        }
        if (!covered) continue;
        for (int column = 0, depth = 0; column < mask_.Width(); ++column) {
            depth += std::exchange(edges[column], 0);
            if (depth > 0) mask_.SetAsVisible(column, row);
        }
        edges.back() = 0;
    }
    mask_.MarkAsUpdated();
}

}  // namespace Velk
