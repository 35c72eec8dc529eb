#include "platform/navigation/nav_system.h"

#include <numeric>

#include "platform/diagnostics/debug.h"
#include "platform/runtime/local.h"
#include "platform/runtime/time.h"

namespace Engine {

namespace {

/// Once a frame's searches have expanded this many nodes, the rest of them wait for the next frame: the one under way
/// goes on from where it stopped.
constexpr int kEffortPerFrame = 20'000;
constexpr size_t kMaxGraphs = 32;
/// In all of a system's graphs: as many as four grids of the largest size, some 270 MiB. Each graph keeps to its own
/// bound, but 32 of them took 2 GiB.
constexpr size_t kMaxNodes = size_t{1} << 22;
/// Pairs of nodes weighed in all of a system's point graphs: as many as in four of the largest, some half a second
/// each. Each graph keeps to its own bound, but 32 of them took seconds more than that.
constexpr size_t kMaxPairsWeighed = size_t{4} << 26;

struct ActiveSystem {
    Handle<NavSystem> system;
};

/// Keeps the best of the nodes that it is shown: the nearest below its reach, and of those as near, the first in the
/// order of the graphs and then of the nodes.
class NearestSearch {
public:
    NearestSearch(Vector3 point, const NodeFilter& filter, float reach)
        : point_(point), filter_(filter), reach_(reach) {}

    /// `index` is that of a point graph's map.
    void Search(const std::shared_ptr<NavMap>& map, const std::optional<PointIndex>& index) {
        if (map->grid) return SearchRings(map);
        const auto nearest = index->NearestTo(point_, reach_, [&](int node) { return Admits(map->nodes[node]); });
        if (!nearest) return;
        reach_ = nearest->distance;
        best_.emplace(map, nearest->node);
    }

    std::optional<NearestNode> Result() const {
        if (!best_) return std::nullopt;
        return NearestNode{*best_, best_->ClosestPoint(point_)};
    }

private:
    bool Admits(const NavMap::Node& node) const {
        return (!filter_.walkableOnly || node.walkable) &&
               (filter_.area == NodeFilter::kAnyArea || node.area == filter_.area);
    }

    void Consider(const std::shared_ptr<NavMap>& map, int index) {
        if (!Admits(map->nodes[index])) return;
        const float distance = Distance(map->nodes[index].position, point_);
        if (!(distance < reach_)) return;
        reach_ = distance;
        best_.emplace(map, index);
    }

    /// Outwards from the nearest cell, until a ring lies beyond the best so far.
    void SearchRings(const std::shared_ptr<NavMap>& map) {
        const GridLayout& grid = *map->grid;
        const int middle = grid.NearestIndex(point_), middleX = middle % grid.width, middleZ = middle / grid.width;
        for (int ring = 0; ring < std::max(grid.width, grid.depth) && (ring - 0.5f) * grid.cellSize.x < reach_;
             ++ring) {
            for (int z = std::max(0, middleZ - ring); z <= std::min(grid.depth - 1, middleZ + ring); ++z) {
                const int stride = std::abs(z - middleZ) == ring ? 1 : 2 * ring;
                for (int x = middleX - ring; x <= middleX + ring; x += stride) {
                    if (x >= 0 && x < grid.width) Consider(map, x + z * grid.width);
                }
            }
        }
    }

    Vector3 point_;
    NodeFilter filter_;
    float reach_;
    std::optional<NavNode> best_;
};

/// Calls `visit` with the index of each node of a grid that may lie in the box, in order: as the grid turns about the
/// vertical only, those of the cells under the box and of a cell around them, for a node lies over the middle of its
/// cell; every node when the box's corners lie beyond any number in the grid.
template <class Visit>
void ForCellsNear(const NavMap& map, const Bounds& box, Visit visit) {
    const GridLayout& grid = *map.grid;
    Vector2 low{Math::kInfinity, Math::kInfinity}, high = -low;
    for (const float x : {box.Min().x, box.Max().x}) {
        for (const float z : {box.Min().z, box.Max().z}) {
            const Vector3 corner = grid.ToGrid({x, grid.center.y, z});
            low = {std::fmin(low.x, corner.x), std::fmin(low.y, corner.z)};
            high = {std::fmax(high.x, corner.x), std::fmax(high.y, corner.z)};
        }
    }
    if (!IsFinite(low) || !IsFinite(high)) {
        for (int index = 0; index < std::ssize(map.nodes); ++index) visit(index);
        return;
    }
    const auto cell = [](float coordinate, int offset, int count) {
        return static_cast<int>(Math::Clamp<int64_t>(int64_t{Math::FloorToInt(coordinate)} + offset, 0, count - 1));
    };
    for (int z = cell(low.y, -1, grid.depth); z <= cell(high.y, 1, grid.depth); ++z) {
        for (int x = cell(low.x, -1, grid.width); x <= cell(high.x, 1, grid.width); ++x) visit(x + z * grid.width);
    }
}

/// Numbers the map's areas from `lastArea` + 1, by union-find.
void NumberAreasOf(NavMap& map, int& lastArea) {
    std::vector<int> leaders(map.nodes.size());
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto leaderOf = [&](int node) {
        while (leaders[node] != node) node = leaders[node] = leaders[leaders[node]];
        return node;
    };
    for (int node = 0; node < std::ssize(leaders); ++node) {
        for (const int next : map.LinksOf(node)) {
            if (!map.nodes[node].walkable || !map.nodes[next].walkable) continue;
            const int a = leaderOf(node), b = leaderOf(next);
            leaders[std::max(a, b)] = std::min(a, b);
        }
    }
    // A leader is the first node of its area, so it is numbered before the others.
    for (int node = 0; node < std::ssize(leaders); ++node) {
        const int leader = leaderOf(node);
        map.nodes[node].area = !map.nodes[node].walkable ? 0 : leader == node ? ++lastArea : map.nodes[leader].area;
    }
}

}  // namespace

void GraphUpdate::Apply(const NavNode& node) const {
    NavMap::Node& data = node.Data();
    data.walkable = setWalkable.value_or(data.walkable);
    data.tag = setTag.value_or(data.tag);
    data.penalty += addPenalty;
}

NavSystem* NavSystem::Active() {
    NavSystem* system = Local<ActiveSystem>().system.Get();
    return system && system->IsActiveAndEnabled() ? system : nullptr;
}

NavSystem& NavSystem::RequireActive() {
    if (!Active()) throw Error("there is no active path-finding system");
    return *Active();
}

void NavSystem::MakeActive() {
    Local<ActiveSystem>().system = this;
}

// A search under way begins again over the new graphs.
void NavSystem::Scan() {
    searching_ = false;
    scanFailure_.reset();
    try {
        scanned_ = ScanGraphs();
    } catch (const Error& error) {
        scanFailure_ = error.what();
        throw;
    }
    NumberAreas();
}

std::vector<NavSystem::Scanned> NavSystem::ScanGraphs() const {
    if (graphs.size() > kMaxGraphs) throw Error("a system has at most {} graphs", kMaxGraphs);
    size_t nodes = 0, pairs = 0;
    for (const auto& graph : graphs) {
        if (!graph) throw Error("a graph of '{}' is missing", Name());
        nodes += graph->NodeCount();
        pairs += graph->PairsWeighed();
    }
    if (nodes > kMaxNodes) throw Error("a system has at most {} nodes in all its graphs, not {}", kMaxNodes, nodes);
    if (pairs > kMaxPairsWeighed) {
        throw Error("a system weighs at most {} pairs of nodes in all its graphs, not {}", kMaxPairsWeighed, pairs);
    }
    ScanBudget budget;
    std::vector<Scanned> scanned;
    for (const auto& graph : graphs) {
        auto map = std::make_shared<NavMap>(graph->Scan(budget));
        std::optional<PointIndex> index;
        if (!map->grid) index.emplace(map->nodes);
        scanned.push_back({graph, std::move(map), std::move(index)});
    }
    return scanned;
}

// A scan that failed would fail again, and each use would pay for it.
std::vector<NavSystem::Scanned>& NavSystem::Maps() {
    if (!scanned_ && scanFailure_) throw Error("{}", *scanFailure_);
    if (!scanned_) Scan();
    return *scanned_;
}

void NavSystem::NumberAreas() {
    int lastArea = 0;
    for (const Scanned& scanned : Maps()) NumberAreasOf(*scanned.map, lastArea);
}

std::optional<std::vector<NavNode>> NavSystem::PointGraphNodes() {
    for (const Scanned& scanned : Maps()) {
        if (scanned.map->grid) continue;
        std::vector<NavNode> nodes;
        for (int index = 0; index < std::ssize(scanned.map->nodes); ++index) nodes.emplace_back(scanned.map, index);
        return nodes;
    }
    return std::nullopt;
}

std::optional<NearestNode> NavSystem::GetNearest(Vector3 point, const NodeFilter& filter) {
    NearestSearch search(point, filter, fullNearestSearch ? Math::kInfinity : maxNearestDistance);
    for (int graph = 0; const Scanned& scanned : Maps()) {
        if (filter.graphMask >> graph++ & 1) search.Search(scanned.map, scanned.index);
    }
    return search.Result();
}

int NavSystem::GraphMaskOf(const NavNode& node) const {
    int graph = 0;
    while ((*scanned_)[graph].map != node.Map()) ++graph;
    return 1 << graph;
}

void NavSystem::Request(std::shared_ptr<NavPath> path) {
    requests_.push_back(std::move(path));
}

void NavSystem::UpdateGraphs(std::shared_ptr<const GraphUpdate> update) {
    updates_.push_back(std::move(update));
}

void NavSystem::Update() {
    // An interval that is no number would hold every batch back for good.
    const bool batchIsDue =
        !batchGraphUpdates || !(Time::PreciseGameTime() - lastBatchTime_ < graphUpdateBatchingInterval);
    if (!updates_.empty() && batchIsDue) ApplyUpdates();

    // What a callback requests waits for the next frame.
    int effortLeft = kEffortPerFrame;
    for (size_t due = requests_.size(); due > 0 && !requests_.empty() && effortLeft > 0; --due) {
        const std::shared_ptr<NavPath> path = requests_.front();
        try {
            if (!path->cancelled && !Solve(*path, effortLeft)) return;
        } catch (const std::exception& error) {
            path->error = error.what();
        }
        requests_.pop_front();
        searching_ = false;
        if (!path->cancelled) Complete(*path);
    }
}

void NavSystem::OnDisable() {
    searching_ = false;
    for (const auto& path : std::exchange(requests_, {})) {
        path->error = "the path-finding system was switched off";
        if (!path->cancelled) Guard([&] { std::exchange(path->onComplete, {})(*path); });
    }
}

// A search under way goes on over the changed graphs, whose nodes stay where they were: one that began again would
// never end while something changed them every frame. Links and areas are made again only when some node's place or
// walkability changed, so that a batch costs the nodes in its boxes.
void NavSystem::ApplyUpdates() {
    lastBatchTime_ = Time::PreciseGameTime();
    const auto updates = std::exchange(updates_, {});
    bool relinked = false;
    for (Scanned& scanned : Maps()) {
        bool changed = false;
        for (const auto& update : updates) changed |= ApplyToMap(*update, scanned);
        if (changed) scanned.graph->Relink(*scanned.map);
        relinked |= changed;
    }
    if (relinked) NumberAreas();
}

// An update that moves a node has the map indexed again, for the next to find it where it now lies.
bool NavSystem::ApplyToMap(const GraphUpdate& update, Scanned& scanned) {
    const std::shared_ptr<NavMap>& map = scanned.map;
    bool changed = false, moved = false;
    const auto apply = [&](int index) {
        const NavMap::Node before = map->nodes[index];
        if (!update.bounds.Contains(before.position)) return;
        update.Apply({map, index});
        const NavMap::Node& after = map->nodes[index];
        moved |= after.position != before.position;
        changed |= after.position != before.position || after.walkable != before.walkable;
    };
    if (map->grid) {
        ForCellsNear(*map, update.bounds, apply);
    } else {
        for (const int index : scanned.index->NodesIn(update.bounds)) apply(index);
        if (moved) scanned.index.emplace(map->nodes);
    }
    return changed;
}

bool NavSystem::Solve(NavPath& path, int& effortLeft) {
    if (!searching_) {
        const auto start = GetNearest(path.start, {path.graphMask});
        if (!start) throw Error("there is no node near the start");
        const int area = start->node.Data().area;
        const auto goal =
            GetNearest(path.end, {GraphMaskOf(start->node), path.settleForNearest ? area : NodeFilter::kAnyArea});
        if (!goal) throw Error("there is no node near the end");
        if (goal->node.Data().area != area) throw Error("the start and the end are not connected");
        search_.Begin(start->node, goal->node);
        searching_ = true;
    }
    const std::optional<bool> found = search_.Resume(path, effortLeft);
    if (found == false) path.error = "every way to the end is barred";
    return found.has_value();
}

void NavSystem::Complete(NavPath& path) const {
    if (path.Failed() && logPathResults != PathLogging::None) Debug::LogWarning("Path failed: " + path.error);
    if (!path.Failed() && logPathResults == PathLogging::Normal)
        Debug::Log(fmt::format("Path found: {} nodes", path.nodes.size()));
    Guard([&] { std::exchange(path.onComplete, {})(path); });
}

}  // namespace Engine
