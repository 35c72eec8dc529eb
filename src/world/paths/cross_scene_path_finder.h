#pragma once

#include <unordered_map>
#include <vector>

#include "platform/object/shared.h"

namespace Framework {

/// The teleports of a route, the last one first.
class CrossScenePathResult final : public Engine::Shared {
public:
    int Length() const { return static_cast<int>(teleports_.size()); }
    /// Counts from 0; 0 out of range.
    int GetTeleport(int index) const { return index >= 0 && index < Length() ? teleports_[index] : 0; }
    std::vector<int>& GetTeleports() { return teleports_; }
    void Clear() { teleports_.clear(); }

private:
    std::vector<int> teleports_;
};

/// Finds routes between scenes that are joined by one-way teleports.
class CrossScenePathFinder final : public Engine::Shared {
public:
    /// A teleport that is set again leads to its new scene, from every scene that it was ever set in.
    void SetConnection(int teleportId, int inSceneId, int outSceneId);

    /// Appends a route to `pathResult`. The search is breadth first, but a scene is entered by the last teleport
    /// found before its turn comes, so the route need not be a shortest one.
    bool Find(int srcId, int destId, CrossScenePathResult& pathResult) const;

private:
    std::unordered_map<int, int> destinations_;
    std::unordered_map<int, std::vector<int>> sceneTeleports_;
};

}  // namespace Framework
