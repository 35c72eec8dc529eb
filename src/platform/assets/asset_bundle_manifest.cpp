/*
 * Converts a manifest between JSON and a sorted map of entries, and answers queries on that map.
 * `ReadEntries` and `ToJson` mirror each other, with absent optional fields standing for their
 * defaults. Dependency queries go through `EntryOf`, so a dependency that the manifest does not
 * list is still reported but leads no further.
 */
#include "platform/assets/asset_bundle_manifest.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

namespace Engine {

AssetBundleManifest::Entries AssetBundleManifest::ReadEntries(const nlohmann::json& document) {
    const auto bundles = document.find("bundles");
    if (bundles == document.end() || !bundles->is_object()) throw Error("bundles: expected an object");
    Entries entries;
    for (const auto& [name, fields] : bundles->items()) {
        try {
            // The hash is required; the other two may be missing, but a value of the wrong type
            // still raises.
            entries[name] = {Hash128::Parse(fields.at("hash").get<std::string>()),
                             fields.value("dependencies", std::vector<std::string>()), fields.value("variant", false)};
        } catch (const std::exception& error) {
            throw Error("bundles.{}: {}", name, error.what());
        }
    }
    return entries;
}

std::string AssetBundleManifest::ToJson(const Entries& entries) {
    // Starts as an object because the default, null, would be refused by `ReadEntries` when there
    // are no entries.
    nlohmann::json bundles = nlohmann::json::object();
    for (const auto& [name, entry] : entries) {
        nlohmann::json& fields = bundles[name];
        fields["hash"] = entry.hash.ToString();
        if (!entry.dependencies.empty()) fields["dependencies"] = entry.dependencies;
        if (entry.isVariant) fields["variant"] = true;
    }
    return nlohmann::json{{"bundles", std::move(bundles)}}.dump();
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) {
        if (entry.isVariant) names.push_back(name);
    }
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    std::vector<std::string_view> reached{bundle};
    std::unordered_set<std::string_view> seen{bundle};
    // `reached` is both queue and result and grows during the loop, hence the index. If a needs b
    // and c, b needs d, and c needs d and a, it becomes a, b, c, d, and the return drops the
    // leading a.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const std::string& dependency : GetDirectDependencies(reached[i])) {
            if (seen.insert(dependency).second) reached.push_back(dependency);
        }
    }
    return {reached.begin() + 1, reached.end()};
}

const AssetBundleManifest::Entry& AssetBundleManifest::EntryOf(std::string_view bundle) const {
    // Static because callers get references into it.
    static const Entry kUnlisted;
    const auto found = entries_.find(bundle);
    return found == entries_.end() ? kUnlisted : found->second;
}

}  // namespace Engine
