#include "content/resources/dependency_cycle.h"

#include <algorithm>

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

    // Every stuck bundle needs another stuck one, so a walk along them comes back to where it has been.
    std::vector<std::string> walk{std::string(stuck->first)};
    for (;;) {
        const std::string& next = *std::ranges::find_if(graph.find(walk.back())->second, isStuck);
        if (const auto start = std::ranges::find(walk, next); start != walk.end()) {
            std::vector<std::string> cycle(start, walk.end());
            cycle.push_back(next);
            return cycle;
        }
        walk.push_back(next);
    }
}

}  // namespace Framework
