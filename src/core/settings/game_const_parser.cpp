#include "core/settings/game_const_parser.h"

#include "core/text/string_util.h"
#include "platform/runtime/local.h"

namespace Framework {

namespace {

constexpr std::string_view kUrlTypeKey = "gameConfigUrlType";

struct Constant {
    std::string key;
    std::string value;
};

std::vector<Constant>& Constants() {
    return Engine::Local<std::vector<Constant>>();
}

Constant* Find(std::string_view key) {
    const auto found = std::ranges::find(Constants(), key, &Constant::key);
    return found == Constants().end() ? nullptr : &*found;
}

}  // namespace

void GameConstParser::Parse(std::string_view content) {
    Constants().clear();
    for (const std::string& piece : StringUtil::SplitToStrings(content, ';')) {
        const auto parts = StringUtil::SplitToStrings(piece, '=');
        if (parts.size() != 2) continue;
        if (Find(parts[0])) throw Engine::Error("duplicate key \"{}\" in the game constants", parts[0]);
        Constants().push_back({parts[0], parts[1]});
    }
}

std::string GameConstParser::ToString() const {
    std::string text;
    for (const auto& [key, value] : Constants()) text += fmt::format("{}={};", key, value);
    return text;
}

EGameConfigUrlType GameConstParser::GameConfigUrlType() const {
    const Constant* constant = Find(kUrlTypeKey);
    return constant ? EGameConfigUrlType{Engine::Numbers::Parse<int>(constant->value)} : EGameConfigUrlType::Dev;
}

void GameConstParser::SetGameConfigUrlType(EGameConfigUrlType type) {
    if (!Find(kUrlTypeKey)) Constants().push_back({std::string(kUrlTypeKey)});
    Find(kUrlTypeKey)->value = std::to_string(static_cast<int>(type));
}

}  // namespace Framework
