/*
 * Turns JSON text into a vector of one C++ type without letting a number wrap or lose its range.
 * GetJsonArray parses the text and insists on an array, then Element converts each item by a rule
 * picked from T at compile time. The first bad item raises, so a partial list is never returned.
 */
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/json.h"
#include "platform/text/numbers.h"

namespace Velk {

class JsonHelper {
public:
    /// The elements of a JSON array; a record needs a `from_json`. Anything else, a number that T cannot hold
    /// included, raises an Engine::FormatError.
    template <class T>
    static std::vector<T> GetJsonArray(std::string_view json) {
        const nlohmann::json array = Engine::ParseJson(json);
        if (!array.is_array()) throw Engine::FormatError("expected a JSON array, found {}", array.type_name());
        std::vector<T> elements;
        elements.reserve(array.size());
        for (const nlohmann::json& element : array) elements.push_back(Element<T>(element));
        return elements;
    }

private:
    template <class T>
    static T Element(const nlohmann::json& element) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // is_number_integer is also true for unsigned values, so the unsigned case comes
            // first. For std::uint8_t, 255 fits, while 256, -1 and 3.0 are refused.
            const bool fits = element.is_number_unsigned()  ? std::in_range<T>(element.get<std::uint64_t>())
                              : element.is_number_integer() ? std::in_range<T>(element.get<std::int64_t>())
                                                            : false;
            if (!fits) throw Engine::FormatError("expected a whole number within range, found {}", element.dump());
            return element.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            // Compares as a double before narrowing: 1e39 is refused for a float. The negated form
            // also refuses NaN.
            if (!element.is_number() || !(std::abs(element.get<double>()) <= std::numeric_limits<T>::max()))
                throw Engine::FormatError("expected a number within range, found {}", element.dump());
            return element.get<T>();
        } else {
            // Strings, bools and records convert through the library, whose exceptions become
            // FormatError here.
            try {
                return element.get<T>();
            } catch (const nlohmann::json::exception& error) {
                throw Engine::FormatError("{}", error.what());
            }
        }
    }
};

}  // namespace Velk
