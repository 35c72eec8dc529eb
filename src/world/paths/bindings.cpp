/*
 * Registers the walkable map, the two path finders and their results under the names that scripts
 * use. Every class here has a constructor, so scripts can make maps, finders and results
 * themselves. The entries bind the C++ members directly, except for the two list getters, which go
 * through a lambda to pair the list with the result that holds it.
 */
#include "world/paths/bindings.h"

#include "platform/binding/registry.h"
#include "world/paths/astar_path_finder.h"
#include "world/paths/cross_scene_path_finder.h"

namespace Framework {

using Engine::kScripts;

void BindPathFinders(Engine::Registry& registry) {
    // Decode and SetWalkable add to the cells already there, so reusing a map for another file
    // takes a Clear first. Writing gridWidth or gridHeight changes what Encode writes, not which
    // cells are walkable.
    registry.Class<MapData>("Framework.MapData")
        .Constructor()
        /// Calls `handler(success: boolean)` once the map is read, the receiver first where there is one; a later
        /// load drops the call of the one before.
        .Method("Load", &MapData::Load)
        .Method("Decode", &MapData::Decode)
        .Method("Encode", &MapData::Encode)
        .Method("SetWalkable", &MapData::SetWalkable)
        .Method("IsWalkable", &MapData::IsWalkable)
        .Method("Clear", &MapData::Clear)
        .Field("gridWidth", &MapData::gridWidth, kScripts)
        .Field("gridHeight", &MapData::gridHeight, kScripts);

    registry.Class<AStarPathPoint>("Framework.AStarPathPoint")
        .Constructor()
        .Field("gridX", &AStarPathPoint::gridX, kScripts)
        .Field("gridY", &AStarPathPoint::gridY, kScripts)
        .Method("Reset", &AStarPathPoint::Reset);

    registry.Class<AStarPathResult>("Framework.AStarPathResult")
        .Constructor()
        .ReadOnly("Length", &AStarPathResult::Length)
        .Method("GetPathPoint", &AStarPathResult::GetPathPoint)
        .Method("GetPoints", [](AStarPathResult& self) { return Engine::ViewOf(self, self.GetPoints()); })
        .Method("Add", &AStarPathResult::Add)
        .Method("Reverse", &AStarPathResult::Reverse)
        .Method("Clear", &AStarPathResult::Clear);

    // The last argument of Find may be left out and is then 0.
    registry.Class<AStarPathFinder>("Framework.AStarPathFinder")
        .Constructor()
        .Method("SetMapData", &AStarPathFinder::SetMapData)
        .Method("Find", &AStarPathFinder::Find, Engine::Defaults(0))
        .LiveField("dx", &AStarPathFinder::dx, kScripts)
        .LiveField("dy", &AStarPathFinder::dy, kScripts);

    // For a route through teleport 7 and then 9, GetTeleport(0) gives 9 and GetTeleport(1) gives
    // 7.
    registry.Class<CrossScenePathResult>("Framework.CrossScenePathResult")
        .Constructor()
        .ReadOnly("Length", &CrossScenePathResult::Length)
        .Method("GetTeleport", &CrossScenePathResult::GetTeleport)
        .Method("GetTeleports", [](CrossScenePathResult& self) { return Engine::ViewOf(self, self.GetTeleports()); })
        .Method("Clear", &CrossScenePathResult::Clear);

    // Find appends, so a result used for a second search needs a Clear in between.
    registry.Class<CrossScenePathFinder>("Framework.CrossScenePathFinder")
        .Constructor()
        .Method("SetConnection", &CrossScenePathFinder::SetConnection)
        .Method("Find", &CrossScenePathFinder::Find);
}

}  // namespace Framework
