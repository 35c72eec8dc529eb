#include "core/settings/game_const_parser.h"

#include "core/settings/settings_text.h"
#include "platform/runtime/local.h"
#include "platform/text/numbers.h"

namespace Framework {

namespace {

constexpr std::string_view kUrlTypeKey = "gameConfigUrlType";

struct GameConstants : SettingsText {};

SettingsText& Constants() {
    return Engine::Local<GameConstants>();
}

}  // namespace

void GameConstParser::Parse(std::string_view content) {
    Constants().Parse(content);
}

std::string GameConstParser::ToString() const {
    return Constants().ToString();
}

EGameConfigUrlType GameConstParser::GameConfigUrlType() const {
    const std::string* value = Constants().Find(kUrlTypeKey);
    return value ? EGameConfigUrlType{Engine::Numbers::Parse<int>(*value)} : EGameConfigUrlType::Dev;
}

void GameConstParser::SetGameConfigUrlType(EGameConfigUrlType type) {
    Constants().Set(kUrlTypeKey, std::to_string(static_cast<int>(type)));
}

}  // namespace Framework
