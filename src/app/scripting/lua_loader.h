#pragma once

#include <unordered_map>

#include "platform/script/script_loader.h"

namespace Velk {

/// "/64" for a 64-bit Android client, whose scripts are a set of their own; otherwise empty.
std::string_view ScriptSetFolder();

/// The game's script loader. In bundle mode, which is the default, it answers from the scripts that have been added
/// to it; otherwise from the search folders.
class LuaLoader : public Engine::ScriptLoader {
public:
    LuaLoader();

    /// Appends a key pattern, in which every "?" stands for the script's name.
    void AddBundlePath(std::string pattern);
    /// `key` is the script's asset name. Of two scripts under one key, the first stays and the second is logged.
    void AddLuaScript(const std::string& key, std::string script);

    std::optional<std::string> ReadFile(std::string_view fileName) override;

    /// The key that the first matching pattern gives.
    std::optional<std::string> FindBundleFile(std::string_view fileName) const;
    /// In a debug build, a file under "Luas" in the persistent data folder takes the script's place.
    std::optional<std::string> ReadZipFile(const std::string& key) const;
    /// None when the file cannot be read.
    static std::optional<std::string> GetFileData(const std::string& path);

private:
    std::unordered_map<std::string, std::string> scripts_;
    std::vector<std::string> bundlePaths_;
};

}  // namespace Velk
