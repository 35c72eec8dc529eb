#pragma once

#include <string_view>

namespace Framework {

/// Brings characters to the form in which keywords are written: half-width, lower case, simplified.
class CharConverter {
public:
    static char16_t Convert(char16_t character);

    /// Adds lines of "traditional=simplified" to the client's one table; a character keeps its first mapping.
    /// A malformed line raises an error, and the lines before it stay.
    static void AddT2SChinese(std::string_view content);
};

}  // namespace Framework
