/*
 * Does arithmetic on a number held as a whole part and a decimal part, which stay apart until
 * `ToInt` packs them again. The operators work on each part separately, through `WithParts`, and
 * carry nothing from one to the other. Conversions to int go through `Checked`, so an overflow
 * raises instead of wrapping.
 */
#include "core/numbers/complex_value.h"

#include <algorithm>

#include "platform/diagnostics/error.h"
#include "platform/math/scalar.h"

namespace Framework {

using Engine::Error;

namespace {

int Checked(double value) {
    // The bounds lie one outside the int range because the cast drops the fraction: 2147483647.5
    // still fits. The negated test also turns NaN away.
    if (!(value > INT32_MIN - 1.0 && value < INT32_MAX + 1.0)) throw Error("{} does not fit an integer", value);
    return static_cast<int>(value);
}

}  // namespace

ComplexValue::ComplexValue(int value, int fixedDivisor, int percentDivisor)
    : integerDivisor_(fixedDivisor), decimalDivisor_(percentDivisor) {
    if (fixedDivisor == 0 || percentDivisor == 0) throw Error("a divisor is zero");
    integerValue_ = Checked(double(value) / fixedDivisor);
    // The remainder keeps the sign of `value`: -12345 becomes -12 and -3.45.
    decimalValue_ = float(int64_t{value} % fixedDivisor) / float(percentDivisor);
}

ComplexValue ComplexValue::WithParts(double integerValue, float decimalValue) const {
    ComplexValue result = *this;
    result.integerValue_ = Checked(integerValue);
    result.decimalValue_ = decimalValue;
    return result;
}

int ComplexValue::PackedDecimal() const {
    return Checked(Engine::Math::Round(decimalValue_ * float(decimalDivisor_)));
}

int ComplexValue::ToInt() const {
    if (!(decimalValue_ < float(int64_t{integerDivisor_} / decimalDivisor_))) {
        throw Error("the percent={} convert to int will cause overflow !!!", decimalValue_);
    }
    // Worked out in double, so 12 * 1000 + 345 cannot overflow before `Checked` sees it.
    return Checked(double(integerValue_) * integerDivisor_ + PackedDecimal());
}

std::string ComplexValue::ToString() const {
    // Only one part is shown: 12345 gives "345%", and 12000 gives "12".
    return IsPercentage() ? fmt::format("{}%", PackedDecimal()) : std::to_string(integerValue_);
}

ComplexValue ComplexValue::operator+(const ComplexValue& other) const {
    ComplexValue sum = WithParts(double(integerValue_) + other.integerValue_, decimalValue_ + other.decimalValue_);
    sum.integerDivisor_ = std::max(integerDivisor_, other.integerDivisor_);
    sum.decimalDivisor_ = std::max(decimalDivisor_, other.decimalDivisor_);
    return sum;
}

ComplexValue ComplexValue::operator*(float factor) const {
    return WithParts(float(integerValue_) * factor, decimalValue_ * factor);
}

ComplexValue ComplexValue::operator/(float divisor) const {
    if (divisor == 0) throw Error("the divisor is zero");
    return WithParts(float(integerValue_) / divisor, decimalValue_ / divisor);
}

}  // namespace Framework
