#include "platform/text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/text/strings.h"

namespace Engine::Numbers {

namespace {

std::string WithDigits(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

[[noreturn]] void RaiseOverflow(std::string_view text) {
    throw OverflowError("the number \"{}\" is out of range", text);
}

template <class Magnitude>
Magnitude ParseMagnitude(std::string_view digits, std::string_view text) {
    Magnitude magnitude{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, magnitude);
    // The test of the first character turns away a second sign, "inf" and "nan".
    if (digits.find_first_of("0123456789.") != 0 || stop != end) throw FormatError("\"{}\" is not a number", text);
    if (error != std::errc()) RaiseOverflow(text);
    return magnitude;
}

}  // namespace

std::string ToText(float value) {
    return WithDigits(value, 7);
}

std::string ToText(double value) {
    return WithDigits(value, 15);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

template <class T>
T Parse(std::string_view text) {
    std::string_view digits = Strings::Trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);

    if constexpr (std::is_floating_point_v<T>) {
        const auto magnitude = ParseMagnitude<double>(digits, text);
        if (magnitude > std::numeric_limits<T>::max()) RaiseOverflow(text);
        return static_cast<T>(negative ? -magnitude : magnitude);
    } else {
        const auto magnitude = ParseMagnitude<uint64_t>(digits, text);
        const uint64_t limit =
            negative ? 0 - static_cast<uint64_t>(std::numeric_limits<T>::min()) : std::numeric_limits<T>::max();
        if (magnitude > limit) RaiseOverflow(text);
        return static_cast<T>(negative ? 0 - magnitude : magnitude);
    }
}

template float Parse(std::string_view);
template double Parse(std::string_view);
template uint8_t Parse(std::string_view);
template int32_t Parse(std::string_view);
template uint32_t Parse(std::string_view);
template int64_t Parse(std::string_view);
template uint64_t Parse(std::string_view);

}  // namespace Engine::Numbers
