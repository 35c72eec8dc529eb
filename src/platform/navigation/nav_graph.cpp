#include "platform/navigation/nav_graph.h"

#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

constexpr int kMaxGridSide = 1024;
/// Keeps a probe clear of the floor that it stands on, and of walls that it merely touches.
constexpr float kSkin = 0.02f;

/// What the NavLinks on `owner` say about stepping between it and `other`, if anything.
std::optional<bool> Ruling(const Transform& owner, const Transform& other, bool backwards) {
    std::optional<bool> linked;
    for (const NavLink* link : owner.GetSceneObject().GetComponents<NavLink>()) {
        if (link->IsEnabled() && link->end == &other && !(backwards && link->oneWay)) linked = !link->cut;
    }
    return linked;
}

}  // namespace

NavMap GridGraph::Scan() const {
    if (width < 1 || depth < 1 || width > kMaxGridSide || depth > kMaxGridSide || !(nodeSize > 0)) {
        throw Error("a grid graph needs from 1 to {} cells a side and a positive node size", kMaxGridSide);
    }
    NavMap map;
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

NavMap PointGraph::Scan() const {
    std::vector<Transform*> points = root ? root->Children() : std::vector<Transform*>();
    std::erase_if(points, [](const Transform* point) { return !point->GetSceneObject().IsActiveSelf(); });

    NavMap map;
    map.firstLink = {0};
    for (Transform* from : points) {
        map.nodes.push_back({from->Position()});
        map.objects.emplace_back(from->GetSceneObject());
        for (int index = 0; index < std::ssize(points); ++index) {
            const Transform& to = *points[index];
            if (&to == from) continue;
            std::optional<bool> ruling = Ruling(*from, to, false);
            if (!ruling) ruling = Ruling(to, *from, true);
            if (ruling ? *ruling : AreNear(from->Position(), to.Position())) map.links.push_back(index);
        }
        map.firstLink.push_back(static_cast<int>(map.links.size()));
    }
    return map;
}

bool PointGraph::AreNear(Vector3 from, Vector3 to) const {
    const float distance = Distance(from, to);
    if (!(distance <= maxDistance)) return false;
    return obstacleMask.bits == 0 || !Physics::Raycast({from, Normalized(to - from)}, distance, {obstacleMask, false});
}

}  // namespace Engine
