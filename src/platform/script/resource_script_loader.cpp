/*
 * Finds a script's bytes by name, trying either the bundles or the search folders and then the
 * built-in resources; a script found nowhere gives nullopt.
 */
#include "platform/script/resource_script_loader.h"

#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"

namespace Engine {

std::optional<std::string> ResourceScriptLoader::ReadFile(std::string_view fileName) {
    const std::string name = fmt::format("{}.lua", WithoutLuaExtension(fileName));
    if (auto bytes = fromBundles ? ReadFromBundles(name) : ScriptLoader::ReadFile(name)) return bytes;
    if (const auto* script = Resources::Load<TextAsset>("Lua/" + name)) return script->Bytes();
    return std::nullopt;
}

std::optional<std::string> ResourceScriptLoader::ReadFromBundles(const std::string& fileName) const {
    for (const auto& [bundleName, bundle] : SearchBundles()) {
        if (!bundle) continue;
        // The first match wins, in bundle order. For "main.lua" in a bundle named "ui", it tries
        // "luabytes/main.lua.bytes" and then "luabytes/ui/main.lua.bytes".
        for (const std::string& path : {fileName, bundleName + "/" + fileName}) {
            if (const auto* script = bundle->LoadAsset<TextAsset>(fmt::format("luabytes/{}.bytes", path)))
                return script->Bytes();
        }
    }
    return std::nullopt;
}

}  // namespace Engine
