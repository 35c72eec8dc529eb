#include "app/pack/script_bundles.h"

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
void AddFolder(BundlePlan& plan, const std::string& folder, std::string_view shortName) {
    ScriptState compiler;
    const std::string root = shortName.empty() ? "" : fmt::format("{}/", shortName);
    for (const auto& [path, location] : AssetCollection::FolderSource(root, folder).files) {
        if (!path.ends_with(".lua")) continue;
        const std::string_view bundle = !shortName.empty()               ? shortName
                                        : path.starts_with("bootstrap/") ? "bootstrap"
                                                                         : "logic";
        const std::string source = Files::Read(location);
        RequireCompiles(compiler, source, location);
        for (const ScriptSet& set : kScriptSets)
            set.BundleIn(plan, bundle).assets.Add(set.AssetName(path), source, location);
    }
}

}  // namespace

BundlePlan PlanScriptBundles(const std::string& projectFolder, std::span<const EmbeddedFile> bindingScripts) {
    RequireEntryScripts(projectFolder);
    BundlePlan plan;
    AddFolder(plan, Paths::Join(projectFolder, "Scripts/Lua"), "");
    AddFolder(plan, Paths::Join(projectFolder, "nimcorax-framework/Scripts/Lua"), "framework");
    AddFolder(plan, Paths::Join(projectFolder, fmt::format("nimcorax-framework/{}/Lua", kBindingName)), kBindingName);
    for (const ScriptSet& set : kScriptSets) {
        set.BundleIn(plan, "framework");  // The client loads it even when it is empty.
        FileSet& binding = set.BundleIn(plan, kBindingName).assets;
        for (const auto& [path, text] : bindingScripts)
            binding.AddDefault(set.AssetName(fmt::format("{}/{}", kBindingName, path)), text);
    }
    for (auto& [name, bundle] : plan) bundle.origin = "the scripts";
    return plan;
}

}  // namespace Nimcorax
