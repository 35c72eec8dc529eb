/*
 * Searches breadth first from scene to scene, then follows the parents back from the goal to list
 * the teleports. SetConnection fills both maps together, so every teleport listed for a scene has
 * a destination to look up. Find keeps its nodes to itself and leaves the finder unchanged.
 */
#include "world/paths/cross_scene_path_finder.h"

#include <queue>

namespace Framework {

namespace {

struct CrossScenePathNode {
    int parent = 0, parentTeleportId = 0;
    bool closed = false;
};

}  // namespace

void CrossScenePathFinder::SetConnection(int teleportId, int inSceneId, int outSceneId) {
    destinations_[teleportId] = outSceneId;
    sceneTeleports_[inSceneId].push_back(teleportId);
}

// Equal ids succeed at once and add no teleport; an unreachable goal leaves the result as it was.
bool CrossScenePathFinder::Find(int srcId, int destId, CrossScenePathResult& pathResult) const {
    std::unordered_map<int, CrossScenePathNode> nodes{{srcId, {}}};
    std::queue<int> open({srcId});
    for (; !open.empty() && open.front() != destId; open.pop()) {
        const int scene = open.front();
        nodes[scene].closed = true;
        const auto teleports = sceneTeleports_.find(scene);
        if (teleports == sceneTeleports_.end()) continue;
        for (const int teleport : teleports->second) {
            const auto [next, isNew] = nodes.try_emplace(destinations_.at(teleport));
            // If teleports 10 and 11 both lead from scene 1 to scene 2, scene 2 keeps 11. A closed
            // scene keeps its parent, so the walk back cannot go round in a circle.
            if (!next->second.closed) next->second = {scene, teleport};
            if (isNew) open.push(next->first);
        }
    }
    if (open.empty()) return false;
    for (int scene = destId; scene != srcId; scene = nodes[scene].parent) {
        pathResult.GetTeleports().push_back(nodes[scene].parentTeleportId);
    }
    return true;
}

}  // namespace Framework
