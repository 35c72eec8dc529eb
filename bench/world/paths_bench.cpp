/*
 * Times three kinds of path finding: the grid finder against a plain reference search, the same
 * finder when no route exists, and agents that ask the scene's navigation system for paths. The
 * first compares the routes themselves before it times them. The grid cases share a board whose
 * two finders work on one map, while the agents' case places walls and scans them into a graph.
 * Each benchmark creates its runtime before its board or scene.
 */
#include "core/logging/clogger.h"
#include "measure.h"
#include "platform/navigation/nav_system.h"
#include "platform/physics/collider.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_object.h"
#include "world/bindings.h"
#include "world/paths/plain_finder.h"

namespace {

using namespace Engine;
using Framework::Cell;

struct Board {
    explicit Board(int size) : plain(size, 1, *map) {
        Framework::CLogger::Switches().enableLog = false;
        finder.SetMapData(map);
    }

    // Declared before the plain finder, because members are initialised in this order and that
    // finder's constructor dereferences the map.
    std::shared_ptr<Framework::MapData> map = std::make_shared<Framework::MapData>();
    Testing::PlainFinder plain;
    Framework::AStarPathFinder finder;
};

void GridSearch(benchmark::State& state) {
    const Runtime runtime({}, Bindings::World);
    Board board(256);
    std::vector<std::pair<Cell, Cell>> trips;
    // Goals that are not walkable are passed over, so i may run beyond 100. For i = 1 the trip is
    // 37,101 to 149,59.
    for (int i = 1; trips.size() < 100; ++i) {
        const Cell start{i * 37 % 256, i * 101 % 256}, goal{i * 149 % 251, i * 59 % 241};
        if (board.plain.IsWalkable(goal.x, goal.y)) trips.emplace_back(start, goal);
    }
    for (const auto& [start, goal] : trips) {
        if (Testing::RouteOf(board.finder, start, goal) != board.plain.Find(start, goal))
            return state.SkipWithError("the routes differ");
    }
    for (auto _ : state) {
        const auto [plain, ours] = Bench::SecondsInTurns(
            [&] {
                for (const auto& [start, goal] : trips) board.plain.Find(start, goal);
            },
            [&] {
                for (const auto& [start, goal] : trips) Testing::RouteOf(board.finder, start, goal);
            });
        Bench::ReportAtLeast(state, "speed-up over the plain search", plain / ours, 3);
    }
}
BENCHMARK(GridSearch)->Iterations(1);

double SecondsToFlood(int size) {
    Board board(size);
    board.map->SetWalkable(-5, -5);
    // i / 3 and i % 3 each run from 0 to 2, which opens a 3 by 3 block with the start as its
    // lowest corner.
    for (int i = 0; i < 9; ++i) board.map->SetWalkable(size / 2 + i / 3, size / 2 + i % 3);
    return Bench::Seconds([&] { Testing::RouteOf(board.finder, {size / 2, size / 2}, {-5, -5}); });
}

void UnreachableGoal(benchmark::State& state) {
    const Runtime runtime({}, Bindings::World);
    // Work in step with the number of cells gives a ratio near 4, work with its square one near
    // 16; the bound lies between.
    for (auto _ : state)
        Bench::ReportAtMost(state, "time for 4 times the cells", SecondsToFlood(512) / SecondsToFlood(256), 6);
}
BENCHMARK(UnreachableGoal)->Iterations(1);

// The result refers to a component in the scene, so the caller's runtime has to exist first.
NavSystem& YardWithWalls() {
    for (int i = 0; i < 150; ++i) {
        auto& wall = SceneObject::New().AddComponent<BoxCollider>();
        wall.SetSize(i % 2 ? Vector3{12, 2, 1} : Vector3{1, 2, 12});
        wall.GetTransform().SetPosition({i * 37 % 190 - 95.0f, 0, i * 83 % 187 - 93.0f});
    }
    auto graph = std::make_shared<GridGraph>();
    graph->width = graph->depth = 200;
    graph->obstacleMask = LayerMask::All();
    auto& system = SceneObject::New().AddComponent<NavSystem>();
    system.graphs = {graph};
    system.logPathResults = PathLogging::None;
    // Comes last, once the walls stand and the graph has its size and obstacle mask.
    system.Scan();
    return system;
}

/// Each of 30 agents asks for a path across the graph twice a second: one a frame.
void AgentsRepathing(benchmark::State& state) {
    Runtime runtime({}, Bindings::World);
    NavSystem& system = YardWithWalls();
    for (auto _ : state) {
        const double seconds = Bench::Seconds([&] {
            for (int agent = 0; agent < 30; ++agent) {
                system.Request(
                    std::make_shared<NavPath>(Vector3{-90, 0, agent * 6 - 90.0f}, Vector3{90, 0, 90.0f - agent * 5}));
                runtime.RunFrame(1.0f / 60);
            }
        });
        // The mean over 30 frames, each a whole runtime frame and not the search alone: 0.15 s in
        // total gives about 0.3.
        state.counters["share of a 16.7 ms frame"] = seconds / 30 / 0.0167;
    }
}
BENCHMARK(AgentsRepathing)->Iterations(1);

}  // namespace
