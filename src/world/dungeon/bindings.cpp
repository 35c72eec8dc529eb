/*
 * Registers the dungeon's tiles, links, board tools, walker and map with the binding registry.
 * BindDungeon is the way in: it runs the three helpers, then adds the map and the path modifier
 * itself. A registration ties a quoted name to a C++ member, and the two may differ, so renaming a
 * member leaves the registered name alone, while changing the string changes what scripts or
 * content must use. The flags tell which of the two a class or field is meant for.
 */
#include "world/dungeon/bindings.h"

#include "platform/binding/registry.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "world/dungeon/board_tools.h"
#include "world/dungeon/dungeon_map.h"
#include "world/dungeon/dungeon_modifier.h"
#include "world/dungeon/player_steer_4_dungeon.h"
#include "world/dungeon/tiling_link.h"

namespace Velk {

using Engine::Component;
using Engine::kContent;
using Engine::kScripts;
using Engine::kScriptsAndContent;

namespace {

void BindTiles(Engine::Registry& registry) {
    registry.Enum<TileType>("Velk.TileType", {{"Platform", TileType::Platform}, {"Stair", TileType::Stair}});
    // `tileIndex` has to be right before DungeonMap::Init, which files each tile once under the
    // number it then has. A later write does not move the tile in the map: GetTiling still finds
    // it under the old number, while IsNeighbour compares the new one and GetABPath reports it.
    // `PointNode` is read-only here; Init sets it together with the neighbours.
    registry
        .Class<TilingController, Component>("Velk.TilingController")
        /// Calls `func(neighbour: Velk.TilingController?)` for each neighbouring tile.
        .Method("GetNeighbours", &TilingController::GetNeighbours)
        .Method("IsShow", &TilingController::IsShow)
        .Method("Show", &TilingController::Show)
        .Method("GetVisible", &TilingController::GetVisible)
        .Method("Walkable", &TilingController::Walkable)
        .Method("UnWalkable", &TilingController::UnWalkable)
        .Method("AddLink", &TilingController::AddLink)
        .Method("HasLink", &TilingController::HasLink)
        .Method("ClearLink", &TilingController::ClearLink)
        .ReadOnly("PointNode", &TilingController::node)
        .Field("tileIndex", &TilingController::tileIndex, kScriptsAndContent)
        .Field("tileType", &TilingController::tileType, kScriptsAndContent)
        .Field("isReachable", &TilingController::isReachable, kScriptsAndContent)
        .Field("isShow", &TilingController::isShow, kContent)
        .LiveField("links", &TilingController::links, kScriptsAndContent);

    registry.Enum<TilingLinkType>(
        "Velk.TilingLinkType", {{"SmallStair", TilingLinkType::SmallStair}, {"Decoration", TilingLinkType::Decoration}},
        kContent);
    // Only content fields and messages are registered, with no method for scripts. The field
    // `linkType` is the member `type`.
    registry.Class<TilingLink, Component>("Velk.TilingLink", kContent)
        .Field("linkType", &TilingLink::type, kContent)
        .Field("isShow", &TilingLink::isShow, kContent)
        .Field("tilings", &TilingLink::tilings, kContent)
        .Field("thisT", &TilingLink::thisT, kContent)
        .Field("thisRenderer", &TilingLink::thisRenderer, kContent)
        .Field("thisCollider", &TilingLink::thisCollider, kContent)
        .Field("darkMaterial", &TilingLink::darkMaterial, kContent)
        .Field("lightMaterial", &TilingLink::lightMaterial, kContent)
        .Field("blinkMaterial", &TilingLink::blinkMaterial, kContent)
        .Message("Show", &TilingLink::Show)
        .Message("SetVisible", &TilingLink::SetVisible)
        .Message("Dark", &TilingLink::Dark)
        .Message("Light", &TilingLink::Light)
        .Message("Blink", &TilingLink::Blink)
        .Message("ResetMaterial", &TilingLink::ResetMaterial);
}

void BindBoardTools(Engine::Registry& registry) {
    // These three classes stand outside the Velk namespace, and their registered names carry no
    // prefix either.
    registry.Class<DungeonGridName, Component>("DungeonGridName", kContent)
        .Field("Grids", &DungeonGridName::Grids, kContent)
        .Field("baseNum", &DungeonGridName::baseNum, kContent)
        .Message("Change", &DungeonGridName::Change);
    registry.Class<GridMap, Component>("GridMap", kContent)
        .Field("m_mapWidth", &GridMap::m_mapWidth, kContent)
        .Field("m_mapHeight", &GridMap::m_mapHeight, kContent);
    // Content sets the grid's measures; NearestIndex and LogCellAt are not among the registered
    // members.
    registry.Class<GridAlgorithm, Component>("GridAlgorithm", kContent)
        .Field("width", &GridAlgorithm::width, kContent)
        .Field("depth", &GridAlgorithm::depth, kContent)
        .Field("center", &GridAlgorithm::center, kContent)
        .Field("rotation", &GridAlgorithm::rotation, kContent);
}

void BindTileWalker(Engine::Registry& registry) {
    using Walker = PlayerSteer4Dungeon;
    // `mask` and `maxAngle` are open to content as well, while the indices and `isWalking` are for
    // scripts alone. Gravity goes through two functions: GetGravity returns a copy, so a script
    // that changes the vector must hand it back to SetGravity.
    registry.Class<Walker, Engine::NavAgent>("Velk.PlayerSteer4Dungeon")
        .Method("SetTargetTile", &Walker::SetTargetTile)
        .Method("Transport", &Walker::Transport)
        .Method("OptimalNeighbour", &Walker::OptimalNeighbour)
        .Method("OnTargetReached", &Walker::OnTargetReached)
        .Method("SetGravity", [](Walker& self, Engine::Vector3 gravity) { self.gravity = gravity; })
        .Method("GetGravity", [](Walker& self) { return self.gravity; })
        .Field("mask", &Walker::mask, kScriptsAndContent)
        .Field("maxAngle", &Walker::maxAngle, kScriptsAndContent)
        .Field("currentIndex", &Walker::currentIndex, kScripts)
        .Field("targetIndex", &Walker::targetIndex, kScripts)
        .Field("isWalking", &Walker::isWalking, kScripts)
        /// `onTarget(current: integer, target: integer)`, when a path is ready: the current tile and the target.
        .Event("onTarget", &Walker::onTarget)
        /// `onGridChange(previous: integer, current: integer)`, when the walker steps onto another tile.
        .Event("onGridChange", &Walker::onGridChange)
        /// `onTargetReached(current: integer, target: integer, neighbour: boolean)`, as `onTarget`, and whether the
        /// two are neighbours.
        .Event("onTargetReached", &Walker::onTargetReached);
}

}  // namespace

void BindDungeon(Engine::Registry& registry) {
    BindTiles(registry);
    BindBoardTools(registry);
    BindTileWalker(registry);

    // Init has to come first. Until it has filled `maps`, GetTiling gives null, IsNeighbour gives
    // false and GetABPath raises, as no number is on the board.
    registry.Class<DungeonMap, Component>("Velk.DungeonMap")
        .Method("Init", &DungeonMap::Init)
        .Method("GetTiling", &DungeonMap::GetTiling)
        .Method("IsNeighbour", &DungeonMap::IsNeighbour)
        /// Calls `cb(tiles: integer[])` once the path is found, with the indices of its tiles in order.
        .Method("GetABPath", &DungeonMap::GetABPath)
        .LiveField("maps", &DungeonMap::maps, kScripts);
    // Content can name the modifier, but no member of it is registered.
    registry.Class<DungeonModifier, Engine::PathModifier>("Velk.DungeonModifier", kContent);
}

}  // namespace Velk
