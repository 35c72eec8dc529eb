#include "app/pack/asset_bundles.h"

#include <algorithm>
#include <unordered_map>

#include "content/paths/file_utils.h"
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
    while (!folder.empty() && !Files::IsFile(fmt::format("{}/{}/{}", root, folder, kBundleMark)))
        folder = Paths::FolderOf(folder);
    return folder;
}

/// Takes away, again and again, the bundles whose dependencies have all been taken. What stays leads into a cycle.
void RequireNoCycle(const BundlePlan& plan) {
    std::map<std::string, size_t> unmet;
    std::multimap<std::string, std::string> dependents;
    std::vector<std::string> met;
    for (const auto& [name, bundle] : plan) {
        if ((unmet[name] = bundle.dependencies.size()) == 0) met.push_back(name);
        for (const auto& [dependency, file] : bundle.dependencies) dependents.emplace(dependency, name);
    }
    for (size_t i = 0; i < met.size(); ++i) {
        for (auto [next, end] = dependents.equal_range(met[i]); next != end; ++next) {
            if (--unmet[next->second] == 0) met.push_back(next->second);
        }
    }
    if (met.size() == plan.size()) return;

    const auto isUnmet = [&](const auto& entry) { return unmet.at(entry.first) > 0; };
    std::vector<std::string> walk{std::ranges::find_if(plan, isUnmet)->first};
    std::vector<std::string> steps;
    for (;;) {
        const auto& [dependency, file] = *std::ranges::find_if(plan.at(walk.back()).dependencies, isUnmet);
        steps.push_back(fmt::format("{} refers into {}", file, dependency));
        const auto start = std::ranges::find(walk, dependency);
        if (start != walk.end()) {
            steps.erase(steps.begin(), steps.begin() + (start - walk.begin()));
            throw Error("bundles depend on each other in a cycle: {}", Strings::Join(steps, ", and "));
        }
        walk.push_back(dependency);
    }
}

}  // namespace

BundlePlan PlanAssetBundles(const std::string& folder, const std::vector<AssetCollection::File>& files,
                            const References& references) {
    BundlePlan plan;
    std::unordered_map<std::string, Placement> placements;
    for (const auto& [name, location] : files) {
        const std::string path = location.substr(folder.size() + 1);
        const std::string marked = MarkedFolderOf(folder, path);
        const std::string origin = marked.empty() ? path : marked;
        const std::string bundleName = FileUtils::BundleFileName(Strings::ToLower(origin));
        PlannedBundle& bundle = plan[bundleName];
        bundle.assets.Add(name, Files::Read(location), location);
        bundle.origin = Paths::Join(folder, origin);
        bundle.isVariant = std::ranges::count(marked, '.') == 1 && AssetNames::WithoutEnding(marked) != marked;
        placements[name] = {bundleName, location};
    }

    for (const auto& [from, to] : references) {
        const Placement &user = placements.at(from), &used = placements.at(to);
        if (user.bundle == used.bundle) continue;
        if (plan.at(used.bundle).isVariant)
            throw Error("{}: it refers to {}, which lies in a variant", user.location, used.location);
        plan.at(user.bundle).dependencies.emplace(used.bundle, user.location);
    }
    RequireNoCycle(plan);
    return plan;
}

}  // namespace Nimcorax
