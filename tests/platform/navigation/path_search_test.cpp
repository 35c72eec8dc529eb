#include "platform/navigation/path_search.h"

#include <climits>
#include <queue>
#include <random>

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A grid of cells linked to their eight neighbours, with random heights, penalties and holes.
std::shared_ptr<NavMap> RandomGrid(std::mt19937& random, int width, int depth) {
    auto map = std::make_shared<NavMap>();
    map->grid = GridLayout{.width = width, .depth = depth, .cellSize = {1, 1}};
    std::uniform_real_distribution<float> height(0, 0.8f), chance(0, 1);
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            map->nodes.push_back({.position = {float(x), height(random), float(z)},
                                  .walkable = chance(random) > 0.25f,
                                  .penalty = chance(random) < 0.1f ? 3 * chance(random) : 0});
        }
    }
    map->firstLink = {0};
    for (int node = 0; node < width * depth; ++node) {
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = node % width + dx, z = node / width + dz;
                if ((dx || dz) && x >= 0 && x < width && z >= 0 && z < depth) map->links.push_back(x + z * width);
            }
        }
        map->firstLink.push_back(static_cast<int>(map->links.size()));
    }
    return map;
}

float StepCost(const NavMap& map, int from, int to) {
    return Distance(map.nodes[from].position, map.nodes[to].position) + map.nodes[to].penalty;
}

/// The cheapest cost from `start` to every node, by a plain search without estimates.
std::vector<float> CheapestCosts(const NavMap& map, int start) {
    std::vector<float> cost(map.nodes.size(), Math::kInfinity);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [reached, node] = open.top();
        open.pop();
        if (reached > cost[node]) continue;
        for (const int next : map.LinksOf(node)) {
            const float through = reached + StepCost(map, node, next);
            if (map.nodes[next].walkable && through < cost[next]) open.push({cost[next] = through, next});
        }
    }
    return cost;
}

/// Works a search in goes of `effortPerGo` expanded nodes, as a system does over frames; every go keeps to it and
/// makes headway.
bool SearchInGoes(PathSearch& search, NavPath& path, const NavNode& start, const NavNode& goal, int effortPerGo) {
    search.Begin(start, goal);
    for (size_t go = 0; go <= goal.Map()->nodes.size(); ++go) {
        int effortLeft = effortPerGo;
        const std::optional<bool> found = search.Resume(path, effortLeft);
        if (found) return *found;
        EXPECT_EQ(effortLeft, 0);
    }
    ADD_FAILURE() << "the search never ended";
    return false;
}

// Also when it is worked a few nodes at a time.
TEST(PathSearch, FindsTheCheapestRouteOrNoneOnRandomGrids) {
    std::mt19937 random(11);
    PathSearch search;  // One search for all, as the system keeps one, so leftovers would show.
    for (int round = 0; round < 40; ++round) {
        const auto map = RandomGrid(random, 5 + round % 17, 4 + round % 13);
        const int count = static_cast<int>(map->nodes.size());
        const int start = static_cast<int>(random() % count);
        map->nodes[start].walkable = true;
        const std::vector<float> cheapest = CheapestCosts(*map, start);
        for (int goal = 0; goal < count; goal += 3) {
            NavPath path({}, {});
            const int effortPerGo = round % 4 == 0 ? INT_MAX : round % 4;
            const bool found = SearchInGoes(search, path, {map, start}, {map, goal}, effortPerGo);
            ASSERT_EQ(found, cheapest[goal] < Math::kInfinity) << round << ": " << start << " to " << goal;
            if (!found) continue;
            float cost = 0;
            for (size_t i = 1; i < path.nodes.size(); ++i) {
                ASSERT_TRUE(path.nodes[i].Data().walkable);
                cost += StepCost(*map, path.nodes[i - 1].Index(), path.nodes[i].Index());
            }
            EXPECT_NEAR(cost, cheapest[goal], 1e-3f) << round << ": " << start << " to " << goal;
            EXPECT_EQ(path.nodes.front().Index(), start);
            EXPECT_EQ(path.nodes.back().Index(), goal);
        }
    }
}

}  // namespace
}  // namespace Engine
