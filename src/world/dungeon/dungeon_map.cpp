/*
 * Keeps a board of tiles by number, taken from the point graph. Init scans the graphs and enters
 * each node's tile with its neighbours; the queries then read that map. Path requests go out as
 * two positions, and the nodes that come back are turned into tile numbers again.
 */
#include "world/dungeon/dungeon_map.h"

#include <algorithm>

#include "core/logging/clogger.h"
#include "platform/diagnostics/debug.h"

namespace Velk {

using Engine::NavNode;
using Engine::NavSystem;

namespace {

std::vector<Engine::Handle<TilingController>> TilesOf(const std::vector<NavNode>& nodes) {
    std::vector<Engine::Handle<TilingController>> tiles;
    for (const NavNode& node : nodes) {
        if (TilingController* tile = TilingController::Of(node)) tiles.emplace_back(tile);
    }
    return tiles;
}

}  // namespace

void DungeonMap::Init() {
    if (hasInit_) return;
    NavSystem& system = NavSystem::RequireActive();
    // Set before the point graph is looked for, so when there is none the board stays empty and a
    // later call does not retry.
    hasInit_ = true;
    Framework::CLogger::Log("InitPathFinding");
    system.Scan();
    system.fullNearestSearch = true;
    system.batchGraphUpdates = true;
    system.graphUpdateBatchingInterval = 0.2f;

    const auto pointGraph = system.PointGraphNodes();
    if (!pointGraph) return Engine::Debug::LogError("pointGraph null");
    for (const NavNode& node : *pointGraph) Enter(node);
}

void DungeonMap::Enter(const NavNode& node) {
    TilingController* tile = TilingController::Of(node);
    if (!tile) return Engine::Debug::LogError(fmt::format("node {} has no tile", node.Index()));
    // The first tile with a number keeps it. The second gets no node or neighbours here, yet
    // TilesOf can still list it in a path or as a neighbour.
    if (!maps.emplace(tile->tileIndex, tile).second) {
        return Engine::Debug::LogError(fmt::format("two tiles have the number {}", tile->tileIndex));
    }
    tile->node = node;
    tile->neighbours = TilesOf(node.Connections());
}

TilingController* DungeonMap::GetTiling(int tileIndex) const {
    const auto found = maps.find(tileIndex);
    return tileIndex < 0 || found == maps.end() ? nullptr : found->second.Get();
}

bool DungeonMap::IsNeighbour(int startIndex, int endIndex) const {
    const TilingController* start = GetTiling(startIndex);
    // Only the start's list is searched, so swapping the numbers can change the answer.
    return start && std::ranges::any_of(start->neighbours,
                                        [=](const auto& tile) { return tile && tile->tileIndex == endIndex; });
}

Engine::Vector3 DungeonMap::PositionOf(int tileIndex) const {
    const TilingController* tile = GetTiling(tileIndex);
    if (!tile) throw Engine::Error("tile {} is not on the board", tileIndex);
    return tile->GetTransform().Position();
}

void DungeonMap::GetABPath(int startIndex, int endIndex, const Engine::ScriptFunction& cb) const {
    // PositionOf raises before anything is requested, so `cb` is not called for an unknown number.
    auto request = std::make_shared<Engine::NavPath>(PositionOf(startIndex), PositionOf(endIndex));
    Framework::CLogger::Log(Engine::ToValue(request->start).ToText() + " " + Engine::ToValue(request->end).ToText());
    // Holds its own copy of `cb`, as the path may complete after this call has returned.
    request->onComplete = [cb](Engine::NavPath& path) {
        std::vector<int> numbers;
        for (const auto& tile : TilesOf(path.nodes)) numbers.push_back(tile->tileIndex);
        cb(numbers);
    };
    NavSystem::RequireActive().Request(std::move(request));
}

}  // namespace Velk
