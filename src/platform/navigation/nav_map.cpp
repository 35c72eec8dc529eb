/*
 * Converts between world and grid space and answers questions about single nodes of a scanned map.
 * Both conversions treat the layout's center as the middle of the grid. NavNode reads everything
 * through the map it shares.
 */
#include "platform/navigation/nav_map.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace Engine {

Vector3 GridLayout::ToGrid(Vector3 world) const {
    const Vector3 local = Inverse(rotation) * (world - center);
    // Half the cell count moves the origin from the middle to the corner: with 10 cells, local x =
    // 0 becomes 5.
    return {local.x / cellSize.x + width / 2.0f, local.y, local.z / cellSize.y + depth / 2.0f};
}

Vector3 GridLayout::ToWorld(Vector3 grid) const {
    return center +
           rotation * Vector3{(grid.x - width / 2.0f) * cellSize.x, grid.y, (grid.z - depth / 2.0f) * cellSize.y};
}

int GridLayout::NearestIndex(Vector3 world) const {
    const Vector3 grid = ToGrid(world);
    const auto cell = [](float coordinate, int count) {
        // Cell middles lie at halves, so 3.7 gives round(3.2) = cell 3. Points outside go to the
        // border cell.
        return Math::Clamp(Math::RoundToInt(coordinate - 0.5f), 0, count - 1);
    };
    return cell(grid.x, width) + cell(grid.z, depth) * width;
}

SceneObject* NavNode::GetSceneObject() const {
    return IsGridNode() ? nullptr : map_->objects[index_].Get();
}

std::vector<NavNode> NavNode::Connections() const {
    std::vector<NavNode> connected;
    for (const int link : map_->LinksOf(index_)) connected.emplace_back(map_, link);
    return connected;
}

bool NavNode::ConnectsTo(const NavNode& other) const {
    // Indices mean nothing across maps. A one-way link counts only from its start.
    return map_ == other.map_ && std::ranges::count(map_->LinksOf(index_), other.index_) > 0;
}

Vector3 NavNode::ClosestPoint(Vector3 point) const {
    if (!IsGridNode()) return Position();
    const GridLayout& grid = *map_->grid;
    const Vector3 middle = grid.ToGrid(Position()), given = grid.ToGrid(point);
    // Clamping in grid space respects the grid's rotation: around a middle of 3.5, a coordinate of
    // 5.2 becomes 4.
    const auto within = [&](int axis) { return Math::Clamp(given[axis], middle[axis] - 0.5f, middle[axis] + 0.5f); };
    return grid.ToWorld({within(0), middle.y, within(2)});
}

}  // namespace Engine
