/*
 * Converts numbers to and from text without regard to the system's locale. Parse strips blanks and
 * one sign, reads the rest as a magnitude and then applies the sign and the range of the type.
 * Text that is no number raises FormatError, and one too large raises OverflowError, while a
 * fraction too small for its type becomes zero.
 */
#include "platform/text/numbers.h"

#include <algorithm>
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
    // Rounding hides the binary remainder: 0.1f is 0.100000001... as a double and gives "0.1" with
    // 7 digits. Negative zero compares equal to 0 and loses its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

[[noreturn]] void RaiseOverflow(std::string_view text) {
    throw OverflowError("the number \"{}\" is out of range", text);
}

// The power of ten of a decimal number's first significant digit, which must have one: 2 for "123", -3 for "0.001e0".
// An exponent too long to hold stands for one far beyond any type's range.
int64_t DecimalOrder(std::string_view digits) {
    if (digits.starts_with('-')) digits.remove_prefix(1);
    const std::size_t exponentAt = std::min(digits.find_first_of("eE"), digits.size());
    std::string_view exponentText = digits.substr(std::min(exponentAt + 1, digits.size()));
    const bool negative = exponentText.starts_with('-');
    // The sign is taken off by hand, since from_chars refuses "+" and an exponent too long to hold
    // must still keep its direction.
    if (negative || exponentText.starts_with('+')) exponentText.remove_prefix(1);
    constexpr int64_t kFarBeyond = int64_t{1} << 48;
    int64_t exponent = 0;
    const char* const exponentEnd = exponentText.data() + exponentText.size();
    // An empty exponent must stay 0; from_chars would report an error for it and make it count as
    // huge.
    if (!exponentText.empty() && std::from_chars(exponentText.data(), exponentEnd, exponent).ec != std::errc())
        exponent = kFarBeyond;
    // The cap leaves room to add the mantissa's digits below without overflow.
    exponent = std::min(exponent, kFarBeyond);

    const std::string_view mantissa = digits.substr(0, exponentAt);
    const auto point = static_cast<int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<int64_t>(mantissa.find_first_of("123456789"));
    // Both are indexes into the mantissa. "123" has its point at 3 and first digit at 0, so 3 - 0
    // - 1 = 2; "0.001" has them at 1 and 4, so 1 - 4 = -3. The point itself takes up one index,
    // hence the two cases.
    return (negative ? -exponent : exponent) + (first < point ? point - first - 1 : point - first);
}

template <class Magnitude>
Magnitude ParseMagnitude(std::string_view digits, std::string_view text) {
    Magnitude magnitude{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = [&] {
        if constexpr (std::is_floating_point_v<Magnitude>) return FromChars(digits.data(), end, magnitude);
        return std::from_chars(digits.data(), end, magnitude);
    }();
    // The test of the first character turns away a second sign, "inf" and "nan".
    if (digits.find_first_of("0123456789.") != 0 || stop != end) throw FormatError("\"{}\" is not a number", text);
    // Malformed text has been turned away by now, so the error left is a range error.
    if (error != std::errc()) RaiseOverflow(text);
    return magnitude;
}

}  // namespace

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value, std::chars_format format) {
    auto result = std::from_chars(first, last, value, format);
    // from_chars reports too large and too small alike and leaves the value untouched. The order
    // tells them apart: for a double, "1e-400" has order -400 and becomes 0, while "1e400" stays
    // an error.
    if (result.ec == std::errc::result_out_of_range && DecimalOrder({first, result.ptr}) < 0) {
        value = *first == '-' ? -T{0} : T{0};
        result.ec = std::errc();
    }
    return result;
}

// Other files link against these instantiations; a further type needs its own line here, as with
// Parse below.
template std::from_chars_result FromChars(const char*, const char*, float&, std::chars_format);
template std::from_chars_result FromChars(const char*, const char*, double&, std::chars_format);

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
        const auto magnitude = ParseMagnitude<T>(digits, text);
        return negative ? -magnitude : magnitude;
    } else {
        // Every integer type is read at full width first, so "256" as uint8_t is read whole and
        // then fails the limit of 255.
        const auto magnitude = ParseMagnitude<uint64_t>(digits, text);
        // For a negative int32_t the limit is 2147483648, one more than for a positive one. For
        // unsigned types it is 0, so "-0" passes and "-1" overflows.
        const uint64_t limit =
            negative ? 0 - static_cast<uint64_t>(std::numeric_limits<T>::min()) : std::numeric_limits<T>::max();
        if (magnitude > limit) RaiseOverflow(text);
        // Negating in unsigned arithmetic wraps instead of overflowing, so even the lowest int64_t
        // comes out right.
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
