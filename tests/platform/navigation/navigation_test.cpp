#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/json/json.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_system.h"
#include "platform/scene/object_reader.h"
#include "support/client_test.h"
#include "support/heap.h"
#include "support/mutations.h"
#include "support/thread_time.h"

namespace Engine {
namespace {

/// A floor of 10 by 10 with a wall across it at x = 0, open for z above 2. The second graph flies over the wall.
constexpr const char* kYard = R"({"components": [{"type": "Engine.NavSystem", "graphs": [
    {"type": "Engine.GridGraph", "groundMask": ["Ground"], "obstacleMask": ["Default"], "width": 12},
    {"type": "Engine.GridGraph", "center": [0, 3, 0], "obstacleMask": ["Default"]}]}],
  "children": [
    {"layer": "Ground", "components": [{"type": "Engine.BoxCollider", "center": [0, -0.5, 0], "size": [10, 1, 10]}]},
    {"components": [{"type": "Engine.BoxCollider", "center": [0, 1, -1.5], "size": [0.4, 2, 7]}]}]})";

struct CountingAgent : NavAgent {
    void OnTargetReached() override { ++arrivals; }
    int arrivals = 0;
};

struct NavigationTest : Testing::ClientTest {
    NavigationTest() {
        Instantiate(ReadTemplate(nlohmann::json::parse(kYard), {}));
        Lua(R"lua(
            V = Engine.Vector3
            seeker = Engine.SceneObject.New():AddComponent(Engine.PathSeeker)
            function route(to, mask)
                local result
                seeker:StartPath(V(-3.2, 0, -3.5), to, function(path) result = path end, mask)
                assert(not result)
                wait()
                local top = -math.huge
                for _, point in ipairs(result.points) do top = math.max(top, point.z) end
                return result, top
            end
        )lua");
    }

    void Change(Bounds box, std::optional<bool> walkable, std::optional<int> tag = {}) {
        auto update = std::make_shared<GraphUpdate>(box);
        update->setWalkable = walkable;
        update->setTag = tag;
        NavSystem::Active()->UpdateGraphs(update);
    }
};

// A damaged yard is refused, or scanned into graphs whose paths keep to them.
TEST_F(NavigationTest, ADamagedYardIsRefusedOrScannedAndSearched) {
    Lua(R"lua(
        function search()
            local done
            local ok, failure = pcall(seeker.StartPath, seeker, V(-3.2, 0, -3.5), V(3, 0, 3), function(path) done = path end)
            searched = ok
            if not ok then return assert(failure:find("no active path%-finding system"), failure) end
            wait()
            assert(done)
        end
    )lua");
    const auto counts = Testing::Mutate(Testing::Mutator(kYard), 150, [&](const std::string& bytes) {
        SceneObject& yard = Instantiate(ReadTemplate(ParseJson(bytes), {}));
        Lua("search()");
        if (!Eval<bool>("searched")) throw Error("the yard has no path-finding system");
        DestroyImmediate(&yard);
        TakeError("");
    });
    EXPECT_GT(counts.accepted, 5);
}

TEST_F(NavigationTest, PathsFollowTheGraphAndTheSeekersRules) {
    Lua(R"lua(
        local path, top = route(V(3.3, 0, -3.5), 1)
        equal(top, 2.5)
        equal(path.nodes[1].index, 2 + 1 * 12)
        near(path.points[1], V(-3.2, 0, -3.5))
        equal(select(2, route(V(3.3, 0, -3.5), 2)), -3.5)
        assert(route(V.zero, 4).failed)

        for mode, x in pairs{Exact = 9, ClosestOnNode = 5, SnapToNode = 4.5} do
            seeker.endMode = Engine.PathEnd[mode]
            local points = route(V(9, 0, 0.5), 1).points
            near(points[#points].x, x)
        end

        local smoothing = seeker.gameObject:AddComponent(Engine.SmoothingModifier)
        smoothing.maxSegmentLength = 0.3
        local smooth, smoothTop = route(V(3.3, 0, -3.5), 1)
        assert(#smooth.points > 3 * #path.points and smoothTop <= 2.5)
        smoothing.enabled = false
    )lua");

    Change({{0, 0, 3}, {2, 1, 2}}, {}, 3);
    Lua(R"lua(
        seeker.tagPenalties = {0, 0, 0, 50}
        equal(select(2, route(V(3.3, 0, -3.5), 1)), 4.5)
        seeker.tagPenalties, seeker.traversableTags = {}, 1
        equal(select(2, route(V(3.3, 0, -3.5), 1)), 4.5)
    )lua");

    // A batching interval that is no number lets each batch go at once, where no batch ever went and they piled up.
    Lua("Engine.NavSystem.active.batchGraphUpdates, Engine.NavSystem.active.graphUpdateBatchingInterval = true, 0 / 0");
    Change({{0, 0, 3}, {2, 1, 4}}, false);
    Lua(R"lua(
        local nodes = route(V(3.3, 0, -3.5), 1).nodes
        near(nodes[#nodes].position, V(-1.5, 0, -3.5))
        assert(Engine.NavSystem.active:GetNearest(V(3, 0, 0), 1).area ~= nodes[1].area)

        local failed
        seeker:StartPath(V.zero, V.one, function(path) failed = path.failed end)
        Engine.NavSystem.active.enabled = false
        assert(failed)
        fails("no active path-finding system", route, V.one)
    )lua");
}

/// A board of `count` points a unit apart, in rows of 100, whose graph links those within `reach`.
SceneObject& Board(int count, float reach) {
    nlohmann::json points = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        points.push_back({{"components", {{{"type", "Engine.Transform"}, {"localPosition", {i % 100, 0, i / 100}}}}}});
    }
    const nlohmann::json graph = {
        {"type", "Engine.PointGraph"}, {"root", {{"object", "Points"}}}, {"maxDistance", reach}};
    const nlohmann::json board = {{"components", {{{"type", "Engine.NavSystem"}, {"graphs", {graph}}}}},
                                  {"children", {{{"name", "Points"}, {"children", points}}}}};
    return Instantiate(ReadTemplate(board, {}));
}

// A point graph weighs every pair of its nodes, so one with too many nodes, or with too many pairs in reach of each
// other, is refused before its work or its links grow out of bounds.
TEST_F(NavigationTest, APointGraphOfTooManyNodesOrPairsInReachIsRefused) {
    struct Case {
        int count;
        float reach;
        const char* refusal;
    };
    for (const Case c :
         {Case{8193, 0, "at most 8192 nodes"}, {1100, 1e9f, "at most 1048576 pairs"}, {1100, 1.5f, ""}}) {
        SCOPED_TRACE(c.refusal);
        SceneObject& board = Board(c.count, c.reach);
        SetGlobal("refusal", std::string(c.refusal));
        Lua(R"lua(
            local board = Engine.NavSystem.active
            if refusal ~= "" then return fails(refusal, board.Scan, board) end
            board:Scan()
            local done
            seeker:StartPath(V(0, 0, 0), V(99, 0, 10), function(path) done = path end)
            wait()
            equal(#done.nodes, 100)
        )lua");
        DestroyImmediate(&board);
    }
}

// The point graphs of a system are bounded together too, by as much as four of the largest, in the pairs of nodes that
// they weigh and in those in reach of each other, before the work grows: 32 graphs that each kept to their own bounds
// took a quarter of a minute to scan.
TEST_F(NavigationTest, ThePointGraphsOfASystemAreBoundedTogether) {
    struct Case {
        int count, graphs;
        float reach;
        const char* refusal;
    };
    for (const Case c : {Case{8192, 5, 0, "weighs at most 268435456 pairs of nodes in all its graphs, not 335544320"},
                         {1000, 5, 1e9f, "scanned together have at most 4194304 pairs"},
                         {1000, 4, 1e9f, ""}}) {
        SCOPED_TRACE(c.refusal);
        SceneObject& board = Board(c.count, c.reach);
        std::vector<std::shared_ptr<NavGraph>>& graphs = board.GetComponent<NavSystem>()->graphs;
        graphs.resize(c.graphs, graphs.front());
        SetGlobal("refusal", std::string(c.refusal));
        Lua(R"lua(
            local board = Engine.NavSystem.active
            if refusal ~= "" then return fails(refusal, board.Scan, board) end
            board:Scan()
        )lua");
        DestroyImmediate(&board);
    }
}

// A scan that fails is not repeated by every use, which raises its error until Scan is called again: each path request
// of a frame scanned every graph anew, a large grid in a fraction of a second. A graph mended after the failure shows
// it: the requests still fail until Scan reads the graphs again.
TEST_F(NavigationTest, AScanThatFailedIsRetriedOnlyByScan) {
    SceneObject& system = Instantiate(ReadTemplate(nlohmann::json::parse(R"({"components": [{"type": "Engine.NavSystem",
        "graphs": [{"type": "Engine.GridGraph", "width": 500, "depth": 500}, {"type": "Engine.GridGraph", "width": 0}]}]})"),
                                                   {}));
    NavSystem& board = *system.GetComponent<NavSystem>();
    EXPECT_THROW(board.Scan(), Error);
    std::dynamic_pointer_cast<GridGraph>(board.graphs[1])->width = 4;
    Lua(R"lua(
        seekers, paths = {}, {}
        for i = 1, 30 do
            seekers[i] = Engine.SceneObject.New():AddComponent(Engine.PathSeeker)
            seekers[i]:StartPath(V(0, 0, 0), V(3, 0, 3), function(path) paths[i] = path end)
        end
        wait()
        for i = 1, 30 do assert(paths[i].error:find("cells a side"), paths[i].error) end
    )lua");

    board.Scan();
    Lua(R"lua(
        local done
        seekers[1]:StartPath(V(0, 0, 0), V(3, 0, 3), function(path) done = path end)
        wait()
        equal(done.failed, false)
    )lua");
}

// Each graph keeps to its own bound, and all of a system's together to one of 4,194,304 nodes, four grids of the
// largest size, which is refused before anything is scanned: 32 such grids took 2 GiB.
TEST_F(NavigationTest, AllTheGraphsOfASystemHoldABoundedNumberOfNodes) {
    std::string graphs = R"({"type": "Engine.GridGraph", "width": 2, "depth": 2})";
    for (int i = 0; i < 4; ++i) graphs += R"(, {"type": "Engine.GridGraph", "width": 1024, "depth": 1024})";
    SceneObject& system = Instantiate(ReadTemplate(
        nlohmann::json::parse(R"({"components": [{"type": "Engine.NavSystem", "graphs": [)" + graphs + "]}]}"), {}));
    const size_t before = Testing::HeapBytes();
    Lua(R"lua(fails("at most 4194304 nodes in all its graphs, not 4194308", Engine.NavSystem.active.Scan,
                    Engine.NavSystem.active))lua");
    EXPECT_LT(Testing::HeapBytes() - before, size_t{1} << 20);

    std::dynamic_pointer_cast<GridGraph>(system.GetComponent<NavSystem>()->graphs[0])->width = 0;
    Lua(R"lua(fails("cells a side", Engine.NavSystem.active.Scan, Engine.NavSystem.active))lua");
}

/// Notes the nodes that it is applied to, and changes none.
struct NotedUpdate final : GraphUpdate {
    using GraphUpdate::GraphUpdate;
    void Apply(const NavNode& node) const override { applied.push_back(node.Index()); }
    mutable std::vector<int> applied;
};

// An update looks at the cells of a grid that its box covers, rather than at every node: 3,000 updates of a
// cell each over a grid of 256 by 200 took more than half a second. Boxes of every size, over the grid's edges and
// beyond any number, still reach the nodes in them and only those, on a turned grid too.
TEST_F(NavigationTest, AGraphUpdateLooksOnlyAtTheCellsThatItsBoxCovers) {
    SceneObject& system = Instantiate(ReadTemplate(nlohmann::json::parse(R"({"components": [{"type": "Engine.NavSystem",
        "graphs": [{"type": "Engine.GridGraph", "width": 256, "depth": 200, "nodeSize": 0.5, "yaw": 30, "center": [3, 0, -2]}]}]})"),
                                                   {}));
    NavSystem& board = *system.GetComponent<NavSystem>();
    const double start = Testing::ThreadSeconds();
    board.Scan();
    const double scan = Testing::ThreadSeconds() - start;
    const std::shared_ptr<NavMap> map = board.GetNearest({}, {.walkableOnly = false})->node.Map();

    std::vector<std::shared_ptr<NotedUpdate>> updates;
    const auto update = [&](Vector3 center, Vector3 size) {
        board.UpdateGraphs(updates.emplace_back(std::make_shared<NotedUpdate>(Bounds{center, size})));
    };
    for (int i = 0; i < 3000; ++i) {
        const float along = static_cast<float>(i % 97) - 48, across = static_cast<float>(i * 37 % 89) - 44;
        update({along, 0.3f * static_cast<float>(i % 3), across}, Vector3::one * (static_cast<float>(i % 7) / 4));
    }
    constexpr float kInfinity = Math::kInfinity;
    const float nan = std::nanf("");
    for (const Bounds box : {Bounds{{}, {200, 1, 200}},
                             {{}, {kInfinity, 1, kInfinity}},
                             {{nan, 0, 0}, {1, 1, 1}},
                             {{1e30f, 0, 0}, {1e31f, 1, 1e31f}},
                             {{60, 0, 60}, {9, 1, 9}}})
        update(box.center, box.size);
    const double before = Testing::ThreadSeconds();
    RunFrames(1);
    // They look at some five times the grid's nodes in all, against 3,000 times when each looked at every node.
    EXPECT_LT(Testing::ThreadSeconds() - before, 8 * scan + 0.02);

    for (size_t i = 0; i < updates.size(); i += i < 3000 ? 29 : 1) {
        std::vector<int> inBox;
        for (int index = 0; index < std::ssize(map->nodes); ++index)
            if (updates[i]->bounds.Contains(map->nodes[index].position)) inBox.push_back(index);
        EXPECT_EQ(updates[i]->applied, inBox) << i;
    }
}

// An update of a point graph looks at the nodes near its box, not at every node: a frame of as many updates of a
// node each as the graph has nodes grew with the square of the nodes.
TEST_F(NavigationTest, APointGraphUpdateLooksOnlyAtTheNodesNearItsBox) {
    const auto secondsToUpdate = [&](int count) {
        SceneObject& board = Board(count, 1.5f);
        NavSystem& system = *board.GetComponent<NavSystem>();
        system.Scan();
        for (int i = 0; i < count; ++i) {
            auto update = std::make_shared<GraphUpdate>(
                Bounds{{float(i * 37 % count % 100), 0, float(i * 37 % count / 100)}, Vector3::one});
            update->setTag = i % 5;
            if (i == count / 2) update->setWalkable = false;
            system.UpdateGraphs(std::move(update));
        }
        const double start = Testing::ThreadSeconds();
        RunFrames(1);
        const double took = Testing::ThreadSeconds() - start;
        DestroyImmediate(&board);
        return took;
    };
    // The best of two runs of each size keeps a busy machine's pauses out of the ratio.
    const double few = std::min(secondsToUpdate(1000), secondsToUpdate(1000));
    EXPECT_LT(std::min(secondsToUpdate(8000), secondsToUpdate(8000)), 16 * few + 0.002);
}

// An update that changes no node's walkability leaves the links and areas as they were, rather than making them again
// for the whole graph in each frame that it comes in.
TEST_F(NavigationTest, AnUpdateOfTagsAloneCostsItsCellsNotTheGraph) {
    const auto secondsToUpdate = [&](int side) {
        SceneObject& grid = Instantiate(
            ReadTemplate({{"components",
                           {{{"type", "Engine.NavSystem"},
                             {"graphs", {{{"type", "Engine.GridGraph"}, {"width", side}, {"depth", side}}}}}}}},
                         {}));
        NavSystem& system = *grid.GetComponent<NavSystem>();
        system.Scan();
        const double start = Testing::ThreadSeconds();
        for (int frame = 0; frame < 20; ++frame) {
            auto update = std::make_shared<GraphUpdate>(Bounds{{float(frame % 5), 0, 0}, Vector3::one});
            update->setTag = frame % 3;
            system.UpdateGraphs(std::move(update));
            RunFrames(1);
        }
        const double took = Testing::ThreadSeconds() - start;
        DestroyImmediate(&grid);
        return took;
    };
    const double few = std::min(secondsToUpdate(100), secondsToUpdate(100));
    EXPECT_LT(std::min(secondsToUpdate(400), secondsToUpdate(400)), 8 * few + 0.002);
}

/// Moves each node that it is applied to by a fixed step.
struct MovingUpdate final : GraphUpdate {
    MovingUpdate(Bounds box, Vector3 step) : GraphUpdate(box), step(step) {}
    void Apply(const NavNode& node) const override { node.Data().position += step; }
    Vector3 step;
};

// Boxes of every size, beyond any number or none, reach the nodes of a point graph in them and only those, in their
// order: nodes in heaps at one point, on a line, beyond any number and at none among them. A node that an update moves
// is found where it now lies by the next.
TEST_F(NavigationTest, APointGraphUpdateReachesTheNodesInItsBoxAlone) {
    constexpr float kInfinity = Math::kInfinity;
    const float nan = std::nanf("");
    SceneObject& board = Board(600, 0);
    const std::vector<Transform*> points = SceneObject::Find("Points")->GetTransform().Children();
    for (int i = 0; i < std::ssize(points); ++i) {
        const float heap = float(i % 7), along = float(i * 31 % 53) / 4;
        const Vector3 odd[] = {{kInfinity, 0, 1}, {-kInfinity, kInfinity, 0}, {nan, 0, 0}, {1e30f, -1e30f, 2}};
        points[i]->SetLocalPosition(i < 200 ? Vector3{heap, 0, heap} : i < 590 ? Vector3{along, 0.5f, 3} : odd[i % 4]);
    }
    NavSystem& system = *board.GetComponent<NavSystem>();
    system.Scan();
    const std::shared_ptr<NavMap> map = system.PointGraphNodes()->front().Map();

    std::vector<std::shared_ptr<NotedUpdate>> updates;
    const auto note = [&](Bounds box) {
        system.UpdateGraphs(updates.emplace_back(std::make_shared<NotedUpdate>(box)));
    };
    for (int i = 0; i < 300; ++i)
        note({{float(i % 15), 0.25f * float(i % 3), float(i * 7 % 5)}, Vector3::one * float(i % 9) / 3});
    for (const Bounds box : {Bounds{{}, {kInfinity, kInfinity, kInfinity}},
                             {{kInfinity, 0, 1}, {0, 0, 0}},
                             {{0, 0, 1}, {kInfinity, 0, 0}},
                             {{nan, 0, 0}, {1, 1, 1}},
                             {{}, {nan, 1, 1}},
                             {{1e30f, -1e30f, 2}, {1, 1, 1}},
                             {{3, 0, 3}, {0, 0, 0}},
                             {{3, 0, 3}, {-2, 1, 1}}})
        note(box);
    RunFrames(1);
    for (size_t i = 0; i < updates.size(); ++i) {
        std::vector<int> inBox;
        for (int index = 0; index < std::ssize(map->nodes); ++index)
            if (updates[i]->bounds.Contains(map->nodes[index].position)) inBox.push_back(index);
        EXPECT_EQ(updates[i]->applied, inBox) << i;
    }

    system.UpdateGraphs(std::make_shared<MovingUpdate>(Bounds{{3, 0, 3}, {0.5f, 0.5f, 0.5f}}, Vector3{40, 0, 0}));
    const auto moved = std::make_shared<NotedUpdate>(Bounds{{43, 0, 3}, {0.5f, 0.5f, 0.5f}});
    system.UpdateGraphs(moved);
    RunFrames(1);
    EXPECT_EQ(moved->applied.size(), 29);  // the heap that was at (3, 0, 3)
    DestroyImmediate(&board);
}

/// The node that a look at each node of the first point graph in turn keeps: the nearest of those the filter admits
/// below the system's reach, the first of those as near.
std::optional<int> NearestByLookingAtEach(NavSystem& system, Vector3 point, const NodeFilter& filter) {
    float reach = system.fullNearestSearch ? Math::kInfinity : system.maxNearestDistance;
    std::optional<int> best;
    const std::vector<NavNode> nodes = *system.PointGraphNodes();
    for (const NavNode& node : nodes) {
        const NavMap::Node& data = node.Data();
        if ((filter.walkableOnly && !data.walkable) ||
            (filter.area != NodeFilter::kAnyArea && data.area != filter.area))
            continue;
        const float distance = Distance(data.position, point);
        if (distance < reach) reach = distance, best = node.Index();
    }
    return best;
}

// A nearest-node query of a point graph finds the node that a look at every node finds, through the index of their
// places: among random nodes on whole coordinates, whose distances often tie; in heaps at one point; on a line; among
// nodes beyond any number, at none, and so far off that their distance is; around points where the nodes are not
// walkable; under every filter and reach, from points on nodes, between them, beyond any number and at none.
TEST_F(NavigationTest, ANearestPointNodeIsTheOneThatALookAtEveryNodeFinds) {
    constexpr float kInfinity = Math::kInfinity;
    const float nan = std::nanf("");
    std::mt19937 random(7);
    const auto whole = [&](int below) { return float(std::uniform_int_distribution(0, below - 1)(random)); };
    const Vector3 odd[] = {
        {kInfinity, 0, 1}, {-kInfinity, kInfinity, 0}, {nan, 0, 0}, {1e30f, -1e30f, 2}, {1e20f, 0, 0}};
    const std::function<Vector3(int)> layouts[] = {
        [&](int) {
            return Vector3{whole(12), whole(3), whole(12)};
        },
        [&](int i) {
            return Vector3{float(i % 4), 0, float(i % 4)};
        },
        [&](int i) {
            return Vector3{float(i % 37) / 2, 1, 3};
        },
        [&](int i) {
            return i % 3 == 0 ? odd[i / 3 % 5] : Vector3{whole(10) / 4, 0, whole(10) / 4};
        },
    };
    for (int layout = 0; layout < std::ssize(layouts); ++layout) {
        SceneObject& board = Board(400, 1.1f);
        const std::vector<Transform*> points = SceneObject::Find("Points")->GetTransform().Children();
        for (int i = 0; i < std::ssize(points); ++i) points[i]->SetLocalPosition(layouts[layout](i));
        NavSystem& system = *board.GetComponent<NavSystem>();
        system.Scan();
        Change(Bounds{{5, 0, 5}, {4, 4, 4}}, false);
        Change(Bounds{{1, 0, 1}, {0.5f, 0.5f, 0.5f}}, false);
        RunFrames(1);

        std::vector<Vector3> from = {{5, 0, 5},   {1, 0, 1},   {0, 0, 0},         {3.5f, 0.5f, 2},    {9.25f, 1, 3},
                                     {-40, 0, 7}, {nan, 0, 0}, {kInfinity, 0, 1}, {1e30f, -1e30f, 2}, {1e20f, 0, 0}};
        for (int i = 0; i < 60; ++i) from.push_back({whole(50) / 4 - 0.5f, whole(9) / 4, whole(50) / 4 - 0.5f});
        const int area = system.PointGraphNodes()->at(5).Data().area;
        for (const float reach : {100.0f, 2.5f, 1.0f, 0.0f, -1.0f, nan, kInfinity}) {
            for (const bool full : {false, true}) {
                system.maxNearestDistance = reach;
                system.fullNearestSearch = full;
                for (const NodeFilter& filter :
                     {NodeFilter{}, NodeFilter{.walkableOnly = false}, NodeFilter{.area = area}}) {
                    for (size_t query = 0; query < from.size(); ++query) {
                        const auto found = system.GetNearest(from[query], filter);
                        EXPECT_EQ(found ? std::optional(found->node.Index()) : std::nullopt,
                                  NearestByLookingAtEach(system, from[query], filter))
                            << layout << " " << query << " " << reach << " " << full << " " << filter.area;
                    }
                }
            }
        }
        DestroyImmediate(&board);
    }
}

// A node of a later graph is kept only when it is nearer than the best of those before: one as near loses to it.
TEST_F(NavigationTest, ANearestNodeAsNearInALaterGraphLosesToTheEarlierOne) {
    const auto point = [](float x) {
        return nlohmann::json{{"components", {{{"type", "Engine.Transform"}, {"localPosition", {x, 0, 0}}}}}};
    };
    const auto graph = [](const char* root) {
        return nlohmann::json{{"type", "Engine.PointGraph"}, {"root", {{"object", root}}}, {"maxDistance", 0}};
    };
    const nlohmann::json two = {
        {"components", {{{"type", "Engine.NavSystem"}, {"graphs", {graph("First"), graph("Second")}}}}},
        {"children",
         {{{"name", "First"}, {"children", {point(1), point(3)}}},
          {{"name", "Second"}, {"children", {point(-1), point(2)}}}}}};
    NavSystem& system = *Instantiate(ReadTemplate(two, {})).GetComponent<NavSystem>();
    const std::shared_ptr<NavMap> first = system.PointGraphNodes()->front().Map();
    const auto nearest = [&](Vector3 from, int mask) {
        const NavNode node = system.GetNearest(from, {mask})->node;
        return std::pair(node.Map() == first ? 1 : 2, node.Index());
    };
    EXPECT_EQ(nearest({0, 0, 0}, kAllGraphs), std::pair(1, 0));
    EXPECT_EQ(nearest({2.25f, 0, 0}, kAllGraphs), std::pair(2, 1));
    EXPECT_EQ(nearest({2.5f, 0, 0}, kAllGraphs), std::pair(1, 1));
    EXPECT_EQ(nearest({0, 0, 0}, 2), std::pair(2, 0));
}

// A nearest-node query of a point graph looks at the nodes near the point, through the index of their places, rather
// than at all of them: with two in each path request, a graph of 8,000 nodes cost each request the whole graph, and
// sixteen times the nodes took fourteen times as long.
TEST_F(NavigationTest, ANearestPointNodeQueryCostsWhatLiesNearThePoint) {
    const auto secondsToQuery = [&](int count) {
        SceneObject& board = Board(count, 1.5f);
        NavSystem& system = *board.GetComponent<NavSystem>();
        system.Scan();
        const double start = Testing::ThreadSeconds();
        for (int i = 0; i < 20'000; ++i) {
            const Vector3 point{float(i * 37 % 1000) / 10, 0.5f, float(i * 53 % (count / 10)) / 10};
            EXPECT_TRUE(system.GetNearest(point));
        }
        const double took = Testing::ThreadSeconds() - start;
        DestroyImmediate(&board);
        return took;
    };
    const double few = std::min(secondsToQuery(500), secondsToQuery(500));
    EXPECT_LT(std::min(secondsToQuery(8000), secondsToQuery(8000)), 4 * few);
}

// Smoothing cuts a path into 65,536 pieces at most, however short the pieces that it is asked for: each segment had up
// to 256, so that a path of a thousand cells held a quarter of a million points, and a winding one across the largest
// grid more than a gigabyte.
TEST_F(NavigationTest, SmoothingCutsALongPathIntoABoundedNumberOfPieces) {
    Instantiate(ReadTemplate(nlohmann::json::parse(R"({"components": [{"type": "Engine.NavSystem",
        "graphs": [{"type": "Engine.GridGraph", "width": 1000, "depth": 3}]}]})"),
                             {}));
    Lua(R"lua(
        local smoothing = seeker.gameObject:AddComponent(Engine.SmoothingModifier)
        smoothing.maxSegmentLength, smoothing.iterations = 1e-6, 1
        local path
        seeker:StartPath(V(-499.5, 0, 0), V(499.5, 0, 0), function(done) path = done end)
        wait()
        local points = path.points
        assert(#points > 60000 and #points <= 65537, #points)
        near(points[1], V(-499.5, 0, 0))
        near(points[#points], V(499.5, 0, 0))
        smoothing.maxSegmentLength = 0.5
        seeker:StartPath(V(-499.5, 0, 0), V(499.5, 0, 0), function(done) path = done end)
        wait()
        equal(#path.points, 1999)
    )lua");
}

// A frame works a bounded number of a search's nodes, and the search goes on in the next, where one search took all
// the time that it needed in a single frame. Around a wall that nearly parts a grid of 250 a side, a search floods
// most of one half. The requests behind it wait their turn; one that is dropped or switched off stops.
TEST_F(NavigationTest, ALongSearchGoesOnOverFrames) {
    SceneObject& system = Instantiate(ReadTemplate(nlohmann::json::parse(R"({"components": [{"type": "Engine.NavSystem",
        "graphs": [{"type": "Engine.GridGraph", "width": 250, "depth": 250, "obstacleMask": ["Default"]}]}],
      "children": [{"components": [{"type": "Engine.BoxCollider", "center": [0, 1, -5], "size": [0.4, 2, 240]}]}]})"),
                                                   {}));
    system.GetComponent<NavSystem>()->Scan();
    Lua(R"lua(
        local other = Engine.SceneObject.New():AddComponent(Engine.PathSeeker)
        local function start(from, to, who)
            local outcome = {}
            who:StartPath(from, to, function(path) outcome.path, outcome.frame = path, Engine.Time.frameCount end)
            return outcome
        end
        local round, short = start(V(-1.5, 0, -120), V(1.5, 0, -120), seeker), start(V(0, 0, 120), V(3, 0, 120), other)
        local first = Engine.Time.frameCount
        waitUntil(function() return short.path end)
        assert(round.frame > first + 1, round.frame - first)
        equal(short.frame, round.frame)
        local top = -math.huge
        for _, point in ipairs(round.path.points) do top = math.max(top, point.z) end
        assert(top > 115, top)

        local dropped, failed = start(V(-1.5, 0, -120), V(1.5, 0, -120), seeker), start(V(-1.5, 0, -120), V(1.5, 0, -120), other)
        wait()
        seeker:StartPath(V(0, 0, 120), V(3, 0, 120), function() end)
        wait()
        Engine.NavSystem.active.enabled = false
        equal({dropped.path, failed.path.failed}, {nil, true})
    )lua");
}

// A node's own links rule before those of the other node, which count both ways unless they are one way; a cut one
// parts nodes in reach.
TEST_F(NavigationTest, LinksJoinOrPartNodesByTheirRules) {
    SceneObject& board = Board(6, 1.5f);  // in a row, each in reach of the next
    const std::vector<Transform*> points = SceneObject::Find("Points")->GetTransform().Children();
    const auto link = [&](int from, int to, bool oneWay, bool cut) {
        auto& added = points[from]->GetSceneObject().AddComponent<NavLink>();
        added.end = points[to];
        added.oneWay = oneWay;
        added.cut = cut;
    };
    link(0, 3, false, false);
    link(1, 5, true, false);
    link(2, 3, false, true);
    link(3, 4, false, true);
    link(4, 3, false, false);
    link(4, 5, true, true);
    const NavMap map = board.GetComponent<NavSystem>()->graphs.at(0)->Scan();
    std::vector<std::vector<int>> links;
    for (int node = 0; node < 6; ++node) links.emplace_back(map.LinksOf(node).begin(), map.LinksOf(node).end());
    EXPECT_EQ(links, (std::vector<std::vector<int>>{{1, 3}, {0, 2, 5}, {1}, {0}, {3}, {4}}));
    DestroyImmediate(&board);
}

// A node's links are weighed once each, not once for each other node: a scan costs the pairs and the links, where a
// hundred thousand links on a board of two thousand nodes made it ten to twenty times as slow, and as many on one of
// the most nodes that a graph may have, seconds more.
TEST_F(NavigationTest, APointGraphWeighsEachLinkOnce) {
    const auto secondsToScan = [&](int links) {
        SceneObject& board = Board(2000, 0);
        const std::vector<Transform*> points = SceneObject::Find("Points")->GetTransform().Children();
        for (int i = 0; i < links; ++i) {
            auto& link = points[i % 100]->GetSceneObject().AddComponent<NavLink>();
            link.end = points[100 + i % 2];
            link.cut = true;
        }
        const double start = Testing::ThreadSeconds();
        board.GetComponent<NavSystem>()->Scan();
        const double took = Testing::ThreadSeconds() - start;
        DestroyImmediate(&board);
        return took;
    };
    const double bare = secondsToScan(0);
    EXPECT_LT(secondsToScan(100'000), 4 * bare);
}

TEST_F(NavigationTest, AnAgentWalksRoundTheWallArrivesOnceAndFollowsItsTarget) {
    for (const char* body : {"", "hero:AddComponent(Engine.CharacterCapsule).center = V(0, 1, 0)"}) {
        Lua(std::string(
                "hero = Engine.SceneObject.New(); hero.layer = 9; hero.transform.position = V(-3, 0.3, -3.5);") +
            body);
        auto& agent = Eval<SceneObject*>("hero")->AddComponent<CountingAgent>();
        agent.target = SceneObject::New().GetTransform();
        agent.target->SetPosition({3, 0, -3.5f});
        RunSeconds(10);
        EXPECT_LT(Distance(agent.FeetPosition(), agent.target->Position()), 0.25f) << body;
        EXPECT_EQ(agent.arrivals, 1);

        agent.target->SetPosition({3, 0, 0});
        RunSeconds(4);
        EXPECT_EQ(agent.arrivals, 2);
        DestroyImmediate(&agent.GetSceneObject());
    }
}

TEST_F(NavigationTest, AGravityThatIsNotFiniteLeavesNoFallBehind) {
    Lua(R"lua(
        local hero = Engine.SceneObject.New()
        hero.layer = 9
        local agent = hero:AddComponent(Engine.NavAgent)
        agent.gravity = V(0, -math.huge, 0)
        wait(2)
        equal(hero.transform.position, V(0, 0, 0))
        agent.gravity = V(0 / 0, 0, 0)
        hero.transform.position = V(-3, 2, -3.5)
        waitSeconds(2)
        near(hero.transform.position, V(-3, 0, -3.5), 0.01)
    )lua");
}

// A turning speed that is no number leaves the agent facing as it was, where each of its frames turned it to face +z.
TEST_F(NavigationTest, ATurningSpeedOfNoNumberTurnsNothing) {
    Lua(R"lua(
        local hero = Engine.SceneObject.New()
        hero.layer = 9
        hero.transform.position, hero.transform.eulerAngles = V(-3, 0, -3.5), V(0, 90, 0)
        local agent = hero:AddComponent(Engine.NavAgent)
        agent.rotationSpeed = 0 / 0
        agent:SetDestination(V(-3, 0, 0))
        waitSeconds(1)
        near(hero.transform.eulerAngles, V(0, 90, 0), 0.001)
        assert(hero.transform.position.z > -3.4, hero.transform.position.z)
    )lua");
}

}  // namespace
}  // namespace Engine
