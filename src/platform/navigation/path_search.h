#pragma once

#include <optional>

#include "platform/navigation/nav_path.h"

namespace Engine {

/// A* over one map, which may be worked in several goes. It keeps its tables between searches, so that a search costs
/// only what it visits.
class PathSearch {
public:
    /// Drops any search that is under way.
    void Begin(const NavNode& start, const NavNode& goal);
    /// Goes on with the search begun last, expanding at most `effortLeft` nodes, which it lowers by those it expanded.
    /// Nothing while it is not done; then whether it filled the path's nodes and points with a cheapest route.
    std::optional<bool> Resume(NavPath& path, int& effortLeft);

private:
    struct Visit {
        uint32_t search = 0;  ///< The entry is stale unless this is the current search.
        int parent;
        float cost;
        bool closed;
    };

    struct Candidate {
        float estimate;
        int node;
    };

    void Expand(const NavPath& path, int node);
    void Offer(int node, int parent, float cost);
    void Trace(NavPath& path) const;
    bool End(bool found);

    std::vector<Visit> visits_;
    std::vector<Candidate> open_;
    uint32_t search_ = 0;
    std::optional<NavNode> goal_;  ///< Of the search under way.
};

}  // namespace Engine
