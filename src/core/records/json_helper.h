#pragma once

#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace Velk {

class JsonHelper {
public:
    /// The elements of a JSON array; a record needs a `from_json`. Raises for anything else.
    template <class T>
    static std::vector<T> GetJsonArray(std::string_view json) {
        return Engine::ParseJson(json).get<std::vector<T>>();
    }
};

}  // namespace Velk
