#include "content/resources/dependency_cycle.h"

#include <algorithm>
#include <unordered_map>

namespace Framework {

namespace {

/// Takes away, again and again, the bundles whose dependencies have all been taken. What stays leads into a cycle.
std::map<std::string_view, size_t> UnmetCounts(const DependencyGraph& graph) {
    std::map<std::string_view, size_t> unmet;
    std::multimap<std::string_view, std::string_view> dependents;
    std::vector<std::string_view> met;
    for (const auto& [name, dependencies] : graph) {
        if ((unmet[name] += dependencies.size()) == 0) met.push_back(name);
        for (const std::string& dependency : dependencies) {
            dependents.emplace(dependency, name);
            if (!graph.contains(dependency) && unmet.emplace(dependency, 0).second) met.push_back(dependency);
        }
    }
    for (size_t i = 0; i < met.size(); ++i) {
        for (auto [next, end] = dependents.equal_range(met[i]); next != end; ++next) {
            if (--unmet[next->second] == 0) met.push_back(next->second);
        }
    }
    return unmet;
}

}  // namespace

std::vector<std::string> FindDependencyCycle(const DependencyGraph& graph) {
    const std::map<std::string_view, size_t> unmet = UnmetCounts(graph);
    const auto isStuck = [&](std::string_view name) { return unmet.at(name) > 0; };
    const auto stuck = std::ranges::find_if(unmet, [&](const auto& entry) { return entry.second > 0; });
    if (stuck == unmet.end()) return {};

    // Every stuck bundle needs another stuck one, so a walk along them comes back to where it has been. Each name's
    // place in the walk is kept, so that the walk's length is all that it costs.
    std::vector<std::string_view> walk{stuck->first};
    std::unordered_map<std::string_view, size_t> placeInWalk{{stuck->first, 0}};
    for (;;) {
        const std::string_view next = *std::ranges::find_if(graph.find(walk.back())->second, isStuck);
        if (const auto [place, isNew] = placeInWalk.emplace(next, walk.size()); !isNew) {
            std::vector<std::string> cycle(walk.begin() + static_cast<std::ptrdiff_t>(place->second), walk.end());
            cycle.emplace_back(next);
            return cycle;
        }
        walk.push_back(next);
    }
}

}  // namespace Framework
