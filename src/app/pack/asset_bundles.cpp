/*
 * Groups asset files into bundles and works out which bundle needs which. The first pass puts each
 * file into the bundle of its nearest marked folder, or into one of its own, and remembers the
 * placement by asset name. The second pass turns references between files into dependencies
 * between bundles, so it can start only when all files are placed. The finished plan is then
 * checked for cycles.
 */
#include "app/pack/asset_bundles.h"

#include <algorithm>
#include <unordered_map>

#include "content/paths/content_path.h"
#include "content/paths/file_utils.h"
#include "content/resources/dependency_cycle.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"

namespace Nimcorax {

using namespace Engine;
using Framework::FileUtils;

namespace {

/// A file of this name makes its folder one bundle.
constexpr std::string_view kBundleMark = ".bundle";

struct Placement {
    std::string bundle, location;
};

/// The nearest marked folder above a file, both relative to `root`; empty when there is none.
std::string MarkedFolderOf(const std::string& root, std::string_view path) {
    std::string folder = Paths::FolderOf(path);
    // For "ui/icons/a.png" this tests "ui/icons", then "ui". The empty folder ends the climb, so a
    // mark directly in the root has no effect.
    while (!folder.empty() && !Files::IsFile(fmt::format("{}/{}/{}", root, folder, kBundleMark)))
        folder = Paths::FolderOf(folder);
    return folder;
}

/// The client refuses the whole main manifest for one bundle name that could steer its files elsewhere, as a part
/// ".." between backslashes would, or that no file system could hold.
void RequireLoadableName(const std::string& bundleName, const std::string& location) {
    if (!Framework::IsContentPath(bundleName))
        throw Error("{}: its bundle would be called \"{}\", a name that the client refuses", location, bundleName);
}

void RequireNoCycle(const BundlePlan& plan) {
    Framework::DependencyGraph graph;
    for (const auto& [name, bundle] : plan) {
        for (const auto& [dependency, file] : bundle.dependencies) graph[name].push_back(dependency);
        // A bundle without dependencies gets a node too.
        graph.try_emplace(name);
    }
    const std::vector<std::string> cycle = Framework::FindDependencyCycle(graph);
    if (cycle.empty()) return;
    std::vector<std::string> steps;
    // Each pair of neighbours is one step: a cycle listed as a, b, a gives two, each naming a file
    // that makes the reference.
    for (size_t i = 0; i + 1 < cycle.size(); ++i) {
        const std::string& file = plan.at(cycle[i]).dependencies.at(cycle[i + 1]);
        steps.push_back(fmt::format("{} refers into {}", file, cycle[i + 1]));
    }
    throw Error("bundles depend on each other in a cycle: {}", Strings::Join(steps, ", and "));
}

}  // namespace

BundlePlan PlanAssetBundles(const std::string& folder, const std::vector<AssetCollection::File>& files,
                            const References& references) {
    BundlePlan plan;
    std::unordered_map<std::string, Placement> placements;
    for (const auto& [name, location] : files) {
        // Every location must begin with the folder: for "p/GameAssets", the file
        // "p/GameAssets/ui/a.png" becomes "ui/a.png".
        const std::string path = location.substr(folder.size() + 1);
        const std::string marked = MarkedFolderOf(folder, path);
        const std::string origin = marked.empty() ? path : marked;
        // Lowercasing puts origins that differ only in case into the same bundle.
        const std::string bundleName = FileUtils::BundleFileName(Strings::ToLower(origin));
        RequireLoadableName(bundleName, location);
        PlannedBundle& bundle = plan[bundleName];
        bundle.assets.Add(name, Files::Read(location), location);
        bundle.origin = Paths::Join(folder, origin);
        // The dots of the whole relative path are counted, so "ui/icons.hd" can be a variant but
        // "v1.0/icons.hd", with two, cannot. A file outside marked folders has an empty path here
        // and never counts as one.
        bundle.isVariant = std::ranges::count(marked, '.') == 1 && AssetNames::WithoutEnding(marked) != marked;
        placements[name] = {bundleName, location};
    }

    for (const auto& [from, to] : references) {
        // Both names must be among the files, as at() throws for one that was not placed.
        const Placement &user = placements.at(from), &used = placements.at(to);
        if (user.bundle == used.bundle) continue;
        if (plan.at(used.bundle).isVariant)
            throw Error("{}: it refers to {}, which lies in a variant", user.location, used.location);
        // Only the first file found for a pair of bundles is kept. The references are an ordered
        // set, so the same project always names the same file.
        plan.at(user.bundle).dependencies.emplace(used.bundle, user.location);
    }
    RequireNoCycle(plan);
    return plan;
}

}  // namespace Nimcorax
