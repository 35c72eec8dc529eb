#include "app/pack/script_bundles.h"

#include <map>

#include "content/paths/file_utils.h"
#include "platform/assets/asset_collection.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/script/script_loader.h"
#include "platform/script/script_state.h"
#include "platform/text/strings.h"

namespace Nimcorax {

using namespace Engine;
using Framework::FileUtils;

namespace {

/// Scripts are packed as source text, so the two sets differ in their names only.
struct ScriptSet {
    std::string_view bundleFolder, assetFolder;

    PlannedBundle& BundleIn(BundlePlan& plan, std::string_view shortName) const {
        return plan[FileUtils::BundleFileName(
            fmt::format("{}{}{}", FileUtils::LuaBundleRootDir, bundleFolder, shortName))];
    }

    std::string AssetName(std::string_view path) const {
        return fmt::format("{}{}/{}{}", FileUtils::AssetRootInBundle, assetFolder, Strings::ToLower(path),
                           FileUtils::LuaBytesExt);
    }
};

constexpr ScriptSet kScriptSets[] = {{"/", FileUtils::LuaBytesRootDir_32}, {"/64/", FileUtils::LuaBytesRootDir_64}};

struct ScriptOrigin {
    std::string_view bundle;
    std::string location;
};

/// The client reads a script by its asset name alone, whatever bundle holds it: of two scripts under one name in two
/// bundles, the one in the bundle loaded first would hide the other.
class ScriptNames {
public:
    void Claim(const std::string& name, std::string_view bundle, const std::string& location) {
        const auto [other, isNew] = origins_.try_emplace(name, ScriptOrigin{bundle, location});
        if (!isNew) Clash(location, name, other->second.location);
    }

    /// The binding layer's own script stands unless the project has one of that name, which must then replace it.
    void RequireReplacedInBinding(const std::string& name, std::string_view path) const {
        const auto other = origins_.find(name);
        if (other != origins_.end() && other->second.bundle != kBindingName)
            Clash(other->second.location, name, fmt::format("the binding layer's own {}", path));
    }

private:
    [[noreturn]] static void Clash(const std::string& location, const std::string& name, const std::string& other) {
        throw Error("{}: it would be packed as \"{}\", and so would {}", location, name, other);
    }

    std::map<std::string, ScriptOrigin> origins_;
};

void RequireEntryScripts(const std::string& projectFolder) {
    for (const char* script : {"Scripts/Lua/bootstrap/HotUpdate.lua", "Scripts/Lua/logic/Main.lua"}) {
        const std::string path = Paths::Join(projectFolder, script);
        if (!Files::IsFile(path)) throw Error("{}: this entry script is missing", path);
    }
}

/// A script that does not compile stops the packing, with its file and line, rather than failing when it is loaded.
void RequireCompiles(ScriptState& compiler, const std::string& source, const std::string& location) {
    try {
        compiler.Load(source, location);
    } catch (const Error& error) {
        throw Error("{}", error.what());
    }
}

/// With an empty `shortName`, the scripts' own top folders choose between "bootstrap" and "logic".
void AddFolder(BundlePlan& plan, ScriptNames& names, const std::string& folder, std::string_view shortName) {
    ScriptState compiler;
    const std::string root = shortName.empty() ? "" : fmt::format("{}/", shortName);
    for (const auto& [path, location] : AssetCollection::FolderSource(root, folder).files) {
        if (!path.ends_with(".lua")) continue;
        const std::string_view bundle = !shortName.empty()               ? shortName
                                        : path.starts_with("bootstrap/") ? "bootstrap"
                                                                         : "logic";
        const std::string source = Files::Read(location);
        RequireCompiles(compiler, source, location);
        for (const ScriptSet& set : kScriptSets) {
            const std::string name = set.AssetName(path);
            names.Claim(name, bundle, location);
            set.BundleIn(plan, bundle).assets.Add(name, source, location);
        }
    }
}

}  // namespace

BundlePlan PlanScriptBundles(const std::string& projectFolder, std::span<const EmbeddedFile> bindingScripts) {
    RequireEntryScripts(projectFolder);
    BundlePlan plan;
    ScriptNames names;
    AddFolder(plan, names, Paths::Join(projectFolder, "Scripts/Lua"), "");
    AddFolder(plan, names, Paths::Join(projectFolder, "nimcorax-framework/Scripts/Lua"), "framework");
    AddFolder(plan, names, Paths::Join(projectFolder, fmt::format("nimcorax-framework/{}/Lua", kBindingName)),
              kBindingName);
    for (const ScriptSet& set : kScriptSets) {
        set.BundleIn(plan, "framework");  // The client loads it even when it is empty.
        FileSet& binding = set.BundleIn(plan, kBindingName).assets;
        for (const auto& [path, text] : bindingScripts) {
            const std::string name = set.AssetName(fmt::format("{}/{}", kBindingName, path));
            names.RequireReplacedInBinding(name, path);
            binding.AddDefault(name, text);
        }
    }
    for (auto& [name, bundle] : plan) bundle.origin = "the scripts";
    return plan;
}

}  // namespace Nimcorax
