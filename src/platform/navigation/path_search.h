#pragma once

#include "platform/navigation/nav_path.h"

namespace Engine {

/// A* over one map. It keeps its tables between searches, so that a search costs only what it visits.
class PathSearch {
public:
    /// Fills the path's nodes and points with a cheapest route, if there is one.
    bool Run(NavPath& path, const NavNode& start, const NavNode& goal);
    /// How many nodes the last search expanded.
    int Effort() const { return effort_; }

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

    void Expand(const NavPath& path, int node, const NavNode& goal);
    void Offer(int node, int parent, float cost, const NavNode& goal);
    void Trace(NavPath& path, const NavNode& goal) const;

    std::vector<Visit> visits_;
    std::vector<Candidate> open_;
    uint32_t search_ = 0;
    int effort_ = 0;
};

}  // namespace Engine
