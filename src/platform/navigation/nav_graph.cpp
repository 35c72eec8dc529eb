#include "platform/navigation/nav_graph.h"

#include <unordered_map>

#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

constexpr int kMaxGridSide = 1024;
/// Keeps a probe clear of the floor that it stands on, and of walls that it merely touches.
constexpr float kSkin = 0.02f;

// A point graph weighs every pair of its nodes, so their number is bounded; and so are the pairs in reach of each
// other, each of which may cost a ray and a link.
constexpr int kMaxPoints = 8192;
constexpr int kMaxPairsInReach = 1 << 20;

/// The rules of each point's NavLinks that end at another point, in their order.
std::vector<std::vector<PointGraph::LinkRule>> LinkRulesOf(const std::vector<Transform*>& points) {
    std::unordered_map<const Transform*, int> indexOf;
    for (int index = 0; index < std::ssize(points); ++index) indexOf.emplace(points[index], index);
    std::vector<std::vector<PointGraph::LinkRule>> rules(points.size());
    for (size_t index = 0; index < points.size(); ++index) {
        for (const NavLink* link : points[index]->GetSceneObject().GetComponents<NavLink>()) {
            const auto end = indexOf.find(link->end.Get());
            if (link->IsEnabled() && end != indexOf.end())
                rules[index].push_back({end->second, link->oneWay, link->cut});
        }
    }
    return rules;
}

/// For each point, the points whose rules that go both ways end at it, with whether each rule links them, in order.
std::vector<std::vector<std::pair<int, bool>>> RulesTowards(
    const std::vector<std::vector<PointGraph::LinkRule>>& rules) {
    std::vector<std::vector<std::pair<int, bool>>> towards(rules.size());
    for (int owner = 0; owner < std::ssize(rules); ++owner) {
        for (const PointGraph::LinkRule& rule : rules[owner]) {
            if (!rule.oneWay) towards[rule.end].emplace_back(owner, !rule.cut);
        }
    }
    return towards;
}

}  // namespace

size_t GridGraph::NodeCount() const {
    if (width < 1 || depth < 1 || width > kMaxGridSide || depth > kMaxGridSide || !(nodeSize > 0)) {
        throw Error("a grid graph needs from 1 to {} cells a side and a positive node size", kMaxGridSide);
    }
    return size_t(width) * size_t(depth);
}

NavMap GridGraph::Scan(ScanBudget&) const {
    NavMap map;
    map.nodes.reserve(NodeCount());
    map.grid = GridLayout{center, Quaternion::Euler(0, yaw, 0), width, depth, {nodeSize, nodeSize}};
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) map.nodes.push_back(ScanCell(map.grid->ToWorld({x + 0.5f, 0, z + 0.5f})));
    }
    Relink(map);
    return map;
}

NavMap::Node GridGraph::ScanCell(Vector3 middle) const {
    if (groundMask.bits == 0) return {middle, !IsObstructed(middle)};
    const Ray down{middle + Vector3::up * probeHeight, -Vector3::up};
    const auto ground = Physics::Raycast(down, 2 * probeHeight, {groundMask, false});
    if (!ground) return {middle, false};
    return {ground->point, Angle(ground->normal, Vector3::up) <= maxSlope && !IsObstructed(ground->point)};
}

bool GridGraph::IsObstructed(Vector3 feet) const {
    if (obstacleMask.bits == 0) return false;
    const Vector3 low = feet + Vector3::up * agentRadius;
    const Vector3 high = feet + Vector3::up * std::fmax(agentRadius, agentHeight - agentRadius);
    return !Physics::OverlapCapsule(low, high, agentRadius - kSkin, {obstacleMask, false}).empty();
}

void GridGraph::Relink(NavMap& map) const {
    constexpr std::pair<int, int> kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const int columns = map.grid->width, rows = map.grid->depth;
    map.links.clear();
    map.firstLink = {0};
    for (int index = 0; index < columns * rows; ++index) {
        const NavMap::Node& from = map.nodes[index];
        const auto canStep = [&](int dx, int dz) {
            const int x = index % columns + dx, z = index / columns + dz;
            if (!from.walkable || x < 0 || x >= columns || z < 0 || z >= rows) return false;
            const NavMap::Node& to = map.nodes[x + z * columns];
            return to.walkable && std::abs(to.position.y - from.position.y) <= maxClimb;
        };
        for (const auto& [dx, dz] : kSteps) {
            if (canStep(dx, dz) && canStep(dx, 0) && canStep(0, dz)) map.links.push_back(index + dx + dz * columns);
        }
        map.firstLink.push_back(static_cast<int>(map.links.size()));
    }
}

std::vector<Transform*> PointGraph::Points() const {
    std::vector<Transform*> points = root ? root->Children() : std::vector<Transform*>();
    std::erase_if(points, [](const Transform* point) { return !point->GetSceneObject().IsActiveSelf(); });
    return points;
}

// A graph beyond its own bound on nodes is refused by its own scan, with that bound.
size_t PointGraph::PairsWeighed() const {
    const size_t points = std::min<size_t>(NodeCount(), kMaxPoints);
    return points * points;
}

NavMap PointGraph::Scan(ScanBudget& budget) const {
    const std::vector<Transform*> points = Points();
    if (std::ssize(points) > kMaxPoints) throw Error("a point graph has at most {} nodes", kMaxPoints);

    NavMap map;
    for (const Transform* point : points) {
        map.nodes.push_back({point->Position()});
        map.objects.emplace_back(point->GetSceneObject());
    }
    Link(map, LinkRulesOf(points), budget);
    return map;
}

// Each node's rulings are laid out once, before its pairs are weighed, so that a node of many links costs them once
// rather than once for each other node. Its own rules go before those of the other node, and of several, the last.
void PointGraph::Link(NavMap& map, const std::vector<std::vector<LinkRule>>& rules, ScanBudget& budget) const {
    const std::vector<std::vector<std::pair<int, bool>>> towards = RulesTowards(rules);
    std::vector<std::optional<bool>> rulings(map.nodes.size());
    map.firstLink = {0};
    int pairsInReach = 0;
    for (int from = 0; from < std::ssize(map.nodes); ++from) {
        for (const auto& [other, linked] : towards[from]) rulings[other] = linked;
        for (const LinkRule& rule : rules[from]) rulings[rule.end] = !rule.cut;
        for (int to = 0; to < std::ssize(map.nodes); ++to) {
            if (to == from) continue;
            const std::optional<bool> ruling = rulings[to];
            const Vector3 start = map.nodes[from].position, end = map.nodes[to].position;
            if (ruling ? !*ruling : !(Distance(start, end) <= maxDistance)) continue;
            if (++pairsInReach > kMaxPairsInReach) {
                throw Error("a point graph has at most {} pairs of nodes in reach of each other", kMaxPairsInReach);
            }
            if (--budget.pairsInReach < 0) {
                throw Error("the point graphs scanned together have at most {} pairs of nodes in reach of each other",
                            ScanBudget().pairsInReach);
            }
            if (ruling || IsClear(start, end)) map.links.push_back(to);
        }
        for (const auto& [other, linked] : towards[from]) rulings[other].reset();
        for (const LinkRule& rule : rules[from]) rulings[rule.end].reset();
        map.firstLink.push_back(static_cast<int>(map.links.size()));
    }
}

bool PointGraph::IsClear(Vector3 from, Vector3 to) const {
    return obstacleMask.bits == 0 ||
           !Physics::Raycast({from, Normalized(to - from)}, Distance(from, to), {obstacleMask, false});
}

}  // namespace Engine
