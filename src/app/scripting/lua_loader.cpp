/*
 * Finds script texts by name. In bundle mode the name is put into one pattern after another until
 * the lowercased result is the key of an added script, whose text is then returned from memory;
 * otherwise the base class searches. Keys given to AddLuaScript therefore have to be in lower
 * case, or no lookup by name finds them. In a debug build, a file on disk can stand in for a
 * script.
 */
#include "app/scripting/lua_loader.h"

#include "core/logging/clogger.h"
#include "core/settings/os_def.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/runtime/host.h"
#include "platform/text/strings.h"

namespace Velk {

using namespace Engine;

namespace {

// In lower case, because it is compared with lowercased keys. The 64-bit set gives
// "assets/gameassets/luabytes/64/".
std::string KeyPrefix() {
    return fmt::format("assets/gameassets/luabytes{}/", ScriptSetFolder());
}

/// The top folder is no part of the path, so equal paths under two top folders share one file.
std::optional<std::string> OverridePath(std::string_view key) {
    constexpr std::string_view kExtension = ".bytes";
    constexpr std::string_view kTopFolders[] = {"bootstrap", "logic", kBindingName, "framework", "logicnew"};
    if (!key.ends_with(kExtension)) return std::nullopt;
    key.remove_suffix(kExtension.size());

    for (const std::string_view folder : kTopFolders) {
        // The closing slash keeps "logic" from matching keys under "logicnew".
        const std::string prefix = fmt::format("{}{}/", KeyPrefix(), folder);
        // A path that would climb out of the override folder gets no override.
        if (key.starts_with(prefix) && Paths::StaysUnderRoot(key.substr(prefix.size()))) {
            // The key "assets/gameassets/luabytes/logic/ui/main.lua.bytes" leads to
            // "Luas/ui/main.lua" in the persistent data folder.
            return Paths::JoinUnder(Host().persistentDataPath + "/Luas", key.substr(prefix.size()));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view ScriptSetFolder() {
    using Framework::OSDef;
    return OSDef::RunOS() == OSDef::Android && OSDef::is64Cpu ? "/64" : "";
}

LuaLoader::LuaLoader() {
    fromBundles = true;
    const std::string prefix =
        ScriptSetFolder().empty() ? "Assets/GameAssets/luabytes/" : "Assets/GameAssets/luabytes/64/";
    const std::string bindingPattern = fmt::format("{}/?.lua.bytes", kBindingName);
    using namespace std::string_literals;
    // The order matters, as the search stops at the first match: a script in "logic" hides one of
    // the same name in "framework". The bare "?" pattern serves names that already include their
    // top folder.
    for (const std::string& pattern :
         {"logic/?.lua.bytes"s, "logicNew/?.lua.bytes"s, "?.lua.bytes"s, bindingPattern, "logic/Librarys/?.lua.bytes"s,
          "logic/Librarys/utils/?.lua.bytes"s, "logic/Librarys/3rd/?.lua.bytes"s, "logic/?/Init.lua.bytes"s,
          "bootstrap/?.lua.bytes"s, "framework/?.lua.bytes"s}) {
        AddBundlePath(prefix + pattern);
    }
}

void LuaLoader::AddBundlePath(std::string pattern) {
    bundlePaths_.push_back(std::move(pattern));
}

void LuaLoader::AddLuaScript(const std::string& key, std::string script) {
    if (!scripts_.try_emplace(key, std::move(script)).second)
        Debug::LogException(Error("the script {} has already been added", key));
}

std::optional<std::string> LuaLoader::ReadFile(std::string_view fileName) {
    if (!fromBundles) return ScriptLoader::ReadFile(fileName);
    const std::optional<std::string> key = FindBundleFile(fileName);
    return key ? ReadZipFile(*key) : std::nullopt;
}

std::optional<std::string> LuaLoader::FindBundleFile(std::string_view fileName) const {
    if (fileName.empty()) return std::nullopt;
    for (const std::string& pattern : bundlePaths_) {
        // With the first pattern of the set without "/64", "Foo" gives
        // "assets/gameassets/luabytes/logic/foo.lua.bytes".
        std::string key = Strings::ToLower(Strings::Replace(pattern, "?", WithoutLuaExtension(fileName)));
        if (scripts_.contains(key)) return key;
    }
    return std::nullopt;
}

std::optional<std::string> LuaLoader::ReadZipFile(const std::string& key) const {
    // ReadFile comes here only with the key of an added script, so through it a file on disk can
    // replace a script but not bring in a new one.
    if (const auto path = Host().debugBuild ? OverridePath(key) : std::nullopt; path && Files::IsFile(*path)) {
        Framework::CLogger::Log(*path);
        // If the file exists but cannot be read, the result is none; the added script is not used
        // in its place.
        return GetFileData(*path);
    }
    const auto script = scripts_.find(key);
    if (script == scripts_.end()) return std::nullopt;
    return script->second;
}

std::optional<std::string> LuaLoader::GetFileData(const std::string& path) {
    try {
        return Files::Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace Velk
