// The walkable-cell map that a script loads: the bytes of the file, decoded as the map does once the resource cache
// has them (an error fails the load, keeping the cells read so far), then written out again. What the map writes is
// its own file: it reads back into the same cells, and writes the same bytes. Then the map is searched as a script
// searches it: from its first cell to its last, and from one corner of its extent to the other, which a search must
// first replace by a walkable cell; each route is made of walkable cells and ends at its goal, or short of it by the
// range.
#include "world/paths/map_data.h"

#include <cstdint>
#include <memory>

#include "platform/diagnostics/debug.h"
#include "support/client_runtime.h"
#include "world/paths/astar_path_finder.h"

namespace {

void Search(Framework::AStarPathFinder& finder, const Framework::MapData& map, Framework::Cell start,
            Framework::Cell end, int range) {
    const auto route = std::make_shared<Framework::AStarPathResult>();
    if (!finder.Find(start.x, start.y, end.x, end.y, *route, range)) return;
    const auto& points = route->GetPoints();
    for (const auto& point : points) {
        if (!map.IsWalkable(point->gridX, point->gridY)) __builtin_trap();
    }
    const bool reachesGoal = !points.empty() && points.back()->gridX == end.x && points.back()->gridY == end.y;
    if (map.IsWalkable(end.x, end.y) && range == 0 && !reachesGoal) __builtin_trap();
}

void SearchAcross(const std::shared_ptr<Framework::MapData>& map) {
    const auto cells = map->Cells();
    if (cells.empty()) return;
    Framework::AStarPathFinder finder;
    finder.SetMapData(map);
    const Framework::CellBox extent = map->Extent();
    Search(finder, *map, cells.front(), cells.back(), 0);
    Search(finder, *map, extent.min, extent.max, 0);
    Search(finder, *map, cells.back(), extent.min, 2);
    const Framework::Cell middle{static_cast<int>((int64_t{extent.min.x} + extent.max.x) / 2),
                                 static_cast<int>((int64_t{extent.min.y} + extent.max.y) / 2)};
    const auto nearest = finder.GetNearestWalkableGrid(middle, 8);
    if (nearest && !map->IsWalkable(nearest->x, nearest->y)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::StartRuntime();
    const auto map = std::make_shared<Framework::MapData>();
    Engine::Guard([&] { map->Decode(Fuzzing::AsString(data, size)); });
    const Framework::CellBox extent = map->Extent();
    if (map->IsWalkable(extent.min.x - 1, extent.min.y) || map->IsWalkable(extent.max.x, extent.max.y + 1))
        __builtin_trap();  // No cell lies outside the extent.
    SearchAcross(map);
    std::string file;
    if (!Engine::Guard([&] { file = map->Encode(); })) return 0;
    const auto again = std::make_shared<Framework::MapData>();
    again->Decode(file);
    if (again->Encode() != file) __builtin_trap();
    return 0;
}
