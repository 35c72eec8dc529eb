/*
 * Keeps the load mode and the Lua bundle flag as entries of one text table that all parser objects
 * share, so what one object parses or sets, the others read.
 */
#include "content/resources/resource_load_mode_parser.h"

#include "core/settings/settings_text.h"
#include "platform/runtime/local.h"
#include "platform/text/numbers.h"

namespace Framework {

namespace {

struct LoadModeSettings : SettingsText {};

SettingsText& Settings() {
    return Engine::Local<LoadModeSettings>();
}

}  // namespace

void ResourceLoadModeParser::Parse(std::string_view content) {
    Settings().Parse(content);
}

std::string ResourceLoadModeParser::ToString() const {
    return Settings().ToString();
}

ResourceLoadMode ResourceLoadModeParser::ResLoadMode() const {
    const std::string* value = Settings().Find(ResLoadModeKey);
    // The text holds the enumerator's number, so "2" gives RemoteAssetBundle; renumbering the enum
    // would change what stored texts mean.
    return value ? ResourceLoadMode{Engine::Numbers::Parse<int>(*value)} : ResourceLoadMode::Direct;
}

void ResourceLoadModeParser::SetResLoadMode(ResourceLoadMode mode) {
    Settings().Set(ResLoadModeKey, std::to_string(static_cast<int>(mode)));
}

bool ResourceLoadModeParser::IsLuaBundle() const {
    const std::string* value = Settings().Find(IsLuaBundleKey);
    // Only "0" turns it off: "false", or an empty value, reads as true.
    return value && *value != "0";
}

void ResourceLoadModeParser::SetIsLuaBundle(bool fromBundles) {
    Settings().Set(IsLuaBundleKey, fromBundles ? "1" : "0");
}

}  // namespace Framework
