#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/diagnostics/error.h"

namespace Engine {

/// A text does not have the expected form.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A number is well formed but does not fit.
class OverflowError : public Error {
public:
    using Error::Error;
};

/// Numbers as they appear in logs, settings and texts for the scripts: decimal, with "." as the point.
namespace Numbers {

/// At most 7 significant digits and no padding: "1", "0.1", "1.5E+10", "NaN", "-Infinity".
std::string ToText(float value);
/// The same with at most 15 significant digits.
std::string ToText(double value);
/// "True" or "False".
std::string ToText(bool value);

/// Allows white space around the number and a sign before it. Raises `FormatError` or `OverflowError`.
/// T is float, double, uint8_t, or a 32-bit or 64-bit integer. "NaN" and "Infinity" are not numbers here.
template <class T>
T Parse(std::string_view text);

/// `std::from_chars` for a float or a double, except that a number too near zero for the type reads as zero (with its
/// sign), not as out of range: only one too large for it is.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value,
                                 std::chars_format format = std::chars_format::general);

/// Like `Parse`, but gives nothing instead of raising.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    try {
        return Parse<T>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace Numbers

}  // namespace Engine
