#pragma once

#include <string>
#include <string_view>

namespace Framework {

/// Writes numbers in Chinese numerals. Raises `Engine::OverflowError` beyond the range of a 64-bit integer.
class NumberConvertToChinese {
public:
    static std::string ConvertTo(int number);
    /// Rounds to 7 significant digits first.
    static std::string ConvertTo(float number);
    /// An exact decimal number, written like "-12.05".
    static std::string ConvertTo(std::string_view decimal);
};

}  // namespace Framework
