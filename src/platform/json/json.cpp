#include "platform/json/json.h"

#include <nlohmann/json.hpp>

#include "platform/text/numbers.h"

namespace Engine {

namespace {

// A pass of its own, because the library's parser takes quadratic time when it is given a callback.
void CheckDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) throw FormatError("the JSON is nested more than {} deep", maxDepth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

template <class Json>
Json Parse(std::string_view text, int maxDepth) {
    CheckDepth(text, maxDepth);
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // The text starts with the library's own code in brackets.
        const std::string_view message = error.what();
        throw FormatError("bad JSON: {}", message.substr(message.find("] ") + 2));
    }
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, int maxDepth) {
    return Parse<nlohmann::json>(text, maxDepth);
}

std::string ReformatJson(std::string_view text, bool indented) {
    return Parse<nlohmann::ordered_json>(text, kMaxJsonDepth).dump(indented ? 4 : -1);
}

}  // namespace Engine
