// The JSON reader over whatever text a server, a package or a script hands it: read whole, read with the elements of
// its root arrays streamed, and reformatted. The three refuse the same texts, and the streamed elements put back give
// the whole value.
#include "platform/json/json.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/text/numbers.h"
#include "support/client_runtime.h"

namespace {

std::optional<nlohmann::json> Whole(std::string_view text) {
    try {
        return Engine::ParseJson(text);
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    }
}

// None if refused; a repeated member of the root object is refused by this reader alone.
std::optional<nlohmann::json> Streamed(std::string_view text, bool& repeated) {
    nlohmann::json elements = nlohmann::json::object();
    try {
        nlohmann::json root =
            Engine::ParseJsonStreamingArrays(text, [&](const std::string& member, nlohmann::json& element) {
                elements[member].push_back(std::move(element));
            });
        for (auto& [member, taken] : elements.items()) root[member] = std::move(taken);
        return root;
    } catch (const Engine::FormatError& error) {
        repeated = std::string_view(error.what()).find("is repeated") != std::string_view::npos;
        return std::nullopt;
    }
}

bool Reformats(std::string_view text) {
    try {
        Engine::ReformatJson(text, text.size() % 2 == 0);
        return true;
    } catch (const Engine::FormatError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzzing::AsString(data, size);
    const auto whole = Whole(text);
    bool repeated = false;
    const auto streamed = Streamed(text, repeated);
    if (whole.has_value() != Reformats(text)) __builtin_trap();
    if (streamed.has_value() != whole.has_value() && !(whole && repeated)) __builtin_trap();
    // NaN is the one value that is not equal to itself, and the reader makes none.
    if (streamed && *streamed != *whole) __builtin_trap();
    return 0;
}
