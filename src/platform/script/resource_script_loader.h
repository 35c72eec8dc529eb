#pragma once

#include "platform/script/script_loader.h"

namespace Engine {

/// Reads scripts from the bundles registered with it or, when `fromBundles` is off, from the search folders; and
/// failing that from the built-in resources under "Lua/".
class ResourceScriptLoader : public ScriptLoader {
public:
    std::optional<std::string> ReadFile(std::string_view fileName) override;

private:
    std::optional<std::string> ReadFromBundles(const std::string& fileName) const;
};

}  // namespace Engine
