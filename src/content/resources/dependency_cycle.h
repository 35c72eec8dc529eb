#pragma once

#include <map>
#include <string>
#include <vector>

namespace Framework {

/// Bundles by name, each with the names of those that it needs directly.
using DependencyGraph = std::map<std::string, std::vector<std::string>, std::less<>>;

/// A cycle among the bundles: each needs the next, and the last is the first again (a bundle that needs itself gives
/// two names). Empty when there is none. Names that the graph does not list need nothing.
std::vector<std::string> FindDependencyCycle(const DependencyGraph& graph);

}  // namespace Framework
