#pragma once

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/hash128.h"
#include "platform/object/object.h"

namespace Engine {

/// Every bundle of a content version, by file name. A bundle that is not listed has no dependencies and a zero hash.
class AssetBundleManifest final : public Object {
public:
    struct Entry {
        Hash128 hash;
        std::vector<std::string> dependencies;
        bool isVariant = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Raises an error that names the bad field.
    static Entries ReadEntries(const nlohmann::json& document);
    static std::string ToJson(const Entries& entries);

    explicit AssetBundleManifest(Entries entries) : entries_(std::move(entries)) {}

    /// Both are sorted by name.
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;

    bool Lists(std::string_view bundle) const { return entries_.contains(bundle); }
    Hash128 GetAssetBundleHash(std::string_view bundle) const { return EntryOf(bundle).hash; }
    const std::vector<std::string>& GetDirectDependencies(std::string_view bundle) const {
        return EntryOf(bundle).dependencies;
    }
    /// Each once, the nearest first, and never the bundle itself.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    const Entry& EntryOf(std::string_view bundle) const;

    Entries entries_;
};

}  // namespace Engine
