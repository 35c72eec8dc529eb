#pragma once

#include <nlohmann/json.hpp>

#include "core/logging/clogger.h"
#include "core/text/string_util.h"
#include "platform/crypto/base64.h"

// An object's text is its JSON in Base64, so T needs `to_json` and `from_json`. These definitions stand apart to
// keep the JSON library out of string_util.h.
namespace Framework {

template <class T>
std::optional<std::string> StringUtil::Serialize(const T* object) {
    if (!object) {
        CLogger::LogWarn("The serialize obj is null.");
        return std::nullopt;
    }
    try {
        return Engine::Base64::Encode(nlohmann::json(*object).dump());
    } catch (const std::exception& error) {
        throw Engine::Error("Serialize fail, reason: {}", error.what());
    }
}

template <class T>
std::optional<T> StringUtil::Desrialize(std::string_view text, bool isInterruptException) {
    if (text.empty()) return std::nullopt;
    try {
        return nlohmann::json::parse(Engine::Base64::Decode(text)).get<T>();
    } catch (const std::exception& error) {
        if (!isInterruptException) throw;
        CLogger::LogError(fmt::format("Deserialize fail, reason: {}", error.what()));
        return std::nullopt;
    }
}

}  // namespace Framework
