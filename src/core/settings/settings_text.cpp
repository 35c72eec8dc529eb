#include "core/settings/settings_text.h"

#include <algorithm>
#include <unordered_set>

#include "platform/diagnostics/error.h"
#include "platform/text/strings.h"

namespace Framework {

void SettingsText::Parse(std::string_view content) {
    settings_.clear();
    // Looked up in a set of their own, so that a long text is not read in a time that grows with its square.
    std::unordered_set<std::string> keys;
    for (const std::string& piece : Engine::Strings::Split(content, ';')) {
        const auto parts = Engine::Strings::Split(piece, '=');
        if (parts.size() != 2) continue;
        if (!keys.insert(parts[0]).second) throw Engine::Error("duplicate key \"{}\" in the settings", parts[0]);
        settings_.push_back({parts[0], parts[1]});
    }
}

std::string SettingsText::ToString() const {
    std::string text;
    for (const auto& [key, value] : settings_) text += fmt::format("{}={};", key, value);
    return text;
}

const std::string* SettingsText::Find(std::string_view key) const {
    const auto found = std::ranges::find(settings_, key, &Setting::key);
    return found == settings_.end() ? nullptr : &found->value;
}

void SettingsText::Set(std::string_view key, std::string value) {
    auto found = std::ranges::find(settings_, key, &Setting::key);
    if (found == settings_.end()) found = settings_.insert(found, {std::string(key)});
    found->value = std::move(value);
}

}  // namespace Framework
