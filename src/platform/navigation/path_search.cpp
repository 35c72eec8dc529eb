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

void PathSearch::Begin(const NavNode& start, const NavNode& goal) {
    visits_.resize(std::max(visits_.size(), goal.Map()->nodes.size()));
    open_.clear();
    ++search_;
    goal_ = goal;
    Offer(start.Index(), kNoParent, 0);
}

std::optional<bool> PathSearch::Resume(NavPath& path, int& effortLeft) {
    while (!open_.empty() && effortLeft > 0) {
        std::ranges::pop_heap(open_, kWorse);
        const int node = open_.back().node;
        open_.pop_back();
        if (node == goal_->Index()) {
            Trace(path);
            return End(true);
        }
        if (std::exchange(visits_[node].closed, true)) continue;
        Expand(path, node);
        --effortLeft;
    }
    if (!open_.empty()) return std::nullopt;
    return End(false);
}

// The map is let go, for a scan may have replaced it.
bool PathSearch::End(bool found) {
    open_.clear();
    goal_.reset();
    return found;
}

void PathSearch::Expand(const NavPath& path, int node) {
    const NavMap& map = *goal_->Map();
    const TraversalProvider* rules = path.traversalProvider.get();
    for (const int next : map.LinksOf(node)) {
        const NavMap::Node& entered = map.nodes[next];
        if (rules ? !rules->CanTraverse(path, {goal_->Map(), next}) : !path.Admits(entered)) continue;
        const float penalty = rules ? rules->GetTraversalCost(path, {goal_->Map(), next}) : path.PenaltyOf(entered);
        const float step = Distance(map.nodes[node].position, entered.position) + std::max(0.0f, penalty);
        Offer(next, node, visits_[node].cost + step);
    }
}

// A node that is reached more cheaply is queued again; its older entry is passed over once it has been closed.
void PathSearch::Offer(int node, int parent, float cost) {
    Visit& visit = visits_[node];
    if (!std::isfinite(cost) || (visit.search == search_ && (visit.closed || cost >= visit.cost))) return;
    visit = {search_, parent, cost, false};
    open_.push_back({cost + LeastCost(*goal_->Map(), node, goal_->Index()), node});
    std::ranges::push_heap(open_, kWorse);
}

void PathSearch::Trace(NavPath& path) const {
    for (int node = goal_->Index(); node != kNoParent; node = visits_[node].parent)
        path.nodes.emplace_back(goal_->Map(), node);
    std::ranges::reverse(path.nodes);
    for (const NavNode& node : path.nodes) path.points.push_back(node.Position());
}

}  // namespace Engine
