#pragma once

#include <concepts>
#include <limits>

namespace Engine {

/// `a + b`, or the largest or smallest value of the type where the sum would not fit. Totals of sizes that come from
/// outside are summed with this, so that a declared size of 2^64-1 cannot wrap a total round to a small number.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace Engine
