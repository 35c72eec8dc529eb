#include "platform/navigation/path_search.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int kNoParent = -1;

/// Puts the lowest estimate on top of a standard heap; the index breaks ties, so every platform finds one route.
constexpr auto kWorse = [](const auto& a, const auto& b) {
    return a.estimate != b.estimate ? a.estimate > b.estimate : a.node > b.node;
};

/// Never more than the true cost. On a grid it counts straight and diagonal steps, which spares most of the search.
float LeastCost(const NavMap& map, int from, int to) {
    if (!map.grid) return Distance(map.nodes[from].position, map.nodes[to].position);
    const int width = map.grid->width;
    const auto [few, many] = std::minmax({std::abs(from % width - to % width), std::abs(from / width - to / width)});
    return (static_cast<float>(many) + 0.41421356f * static_cast<float>(few)) * map.grid->cellSize.x;
}

}  // namespace

bool PathSearch::Run(NavPath& path, const NavNode& start, const NavNode& goal) {
    visits_.resize(std::max(visits_.size(), goal.Map()->nodes.size()));
    open_.clear();
    ++search_;
    effort_ = 0;

    Offer(start.Index(), kNoParent, 0, goal);
    while (!open_.empty()) {
        std::ranges::pop_heap(open_, kWorse);
        const int node = open_.back().node;
        open_.pop_back();
        if (node == goal.Index()) return Trace(path, goal), true;
        if (!std::exchange(visits_[node].closed, true)) Expand(path, node, goal);
    }
    return false;
}

void PathSearch::Expand(const NavPath& path, int node, const NavNode& goal) {
    ++effort_;
    const NavMap& map = *goal.Map();
    const TraversalProvider* rules = path.traversalProvider.get();
    for (const int next : map.LinksOf(node)) {
        const NavMap::Node& entered = map.nodes[next];
        if (rules ? !rules->CanTraverse(path, {goal.Map(), next}) : !path.Admits(entered)) continue;
        const float penalty = rules ? rules->GetTraversalCost(path, {goal.Map(), next}) : path.PenaltyOf(entered);
        const float step = Distance(map.nodes[node].position, entered.position) + std::max(0.0f, penalty);
        Offer(next, node, visits_[node].cost + step, goal);
    }
}

// A node that is reached more cheaply is queued again; its older entry is passed over once it has been closed.
void PathSearch::Offer(int node, int parent, float cost, const NavNode& goal) {
    Visit& visit = visits_[node];
    if (!std::isfinite(cost) || (visit.search == search_ && (visit.closed || cost >= visit.cost))) return;
    visit = {search_, parent, cost, false};
    open_.push_back({cost + LeastCost(*goal.Map(), node, goal.Index()), node});
    std::ranges::push_heap(open_, kWorse);
}

void PathSearch::Trace(NavPath& path, const NavNode& goal) const {
    for (int node = goal.Index(); node != kNoParent; node = visits_[node].parent)
        path.nodes.emplace_back(goal.Map(), node);
    std::ranges::reverse(path.nodes);
    for (const NavNode& node : path.nodes) path.points.push_back(node.Position());
}

}  // namespace Engine
