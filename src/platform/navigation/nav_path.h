#pragma once

#include <array>
#include <string>

#include "platform/binding/callback.h"
#include "platform/navigation/nav_map.h"

namespace Engine {

class NavPath;

/// Bit i admits the system's graph i.
constexpr int kAllGraphs = ~0;

/// Replaces a path's rules for which nodes it may enter, and at what cost.
class TraversalProvider {
public:
    virtual ~TraversalProvider() = default;
    virtual bool CanTraverse(const NavPath& path, const NavNode& node) const = 0;
    /// On top of the distance, in world units; not negative.
    virtual float GetTraversalCost(const NavPath& path, const NavNode& node) const = 0;
};

/// A request for a path and, once it has completed, the result.
class NavPath final : public Shared {
public:
    NavPath(Vector3 from, Vector3 to) : start(from), end(to) {}

    /// The rules that hold without a provider.
    bool Admits(const NavMap::Node& node) const { return node.walkable && (enabledTags >> (node.tag & 31) & 1); }
    float PenaltyOf(const NavMap::Node& node) const { return tagPenalties[node.tag & 31] + node.penalty; }

    bool Failed() const { return !error.empty(); }

    Vector3 start, end;
    int graphMask = kAllGraphs;
    uint32_t enabledTags = ~0u;
    std::array<float, 32> tagPenalties{};
    std::shared_ptr<const TraversalProvider> traversalProvider;
    /// For an end that cannot be reached: go as near as the start's area allows, rather than fail.
    bool settleForNearest = false;
    /// A cancelled request is dropped without its callback.
    bool cancelled = false;
    Callback<NavPath&> onComplete;

    /// From start to end; both are empty when it failed. Modifiers change the points only.
    std::vector<NavNode> nodes;
    std::vector<Vector3> points;
    std::string error;
};

}  // namespace Engine
