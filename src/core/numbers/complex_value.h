#pragma once

#include <string>

namespace Framework {

/// A fixed amount and a percentage, packed into one integer: with the default divisors, 12345 is 12 and 3.45.
/// Dividing by zero raises, and so does a result that an int cannot hold.
class ComplexValue {
public:
    explicit ComplexValue(int value, int fixedDivisor = 1000, int percentDivisor = 100);

    int IntegerValue() const { return integerValue_; }
    float DecimalValue() const { return decimalValue_; }
    bool IsPercentage() const { return decimalValue_ > 0; }

    void Reset(int value) { *this = ComplexValue(value, integerDivisor_, decimalDivisor_); }
    /// The packed value again. Raises when the percentage has grown into the fixed amount's digits.
    int ToInt() const;
    std::string ToString() const;
    int GetHashCode() const { return ToInt(); }

    ComplexValue operator-() const { return WithParts(-double(integerValue_), -decimalValue_); }
    ComplexValue operator+(const ComplexValue& other) const;
    ComplexValue operator-(const ComplexValue& other) const { return *this + -other; }
    ComplexValue operator*(float factor) const;
    ComplexValue operator/(float divisor) const;
    friend ComplexValue operator*(float factor, const ComplexValue& value) { return value * factor; }
    /// The divisors are not compared.
    bool operator==(const ComplexValue& other) const {
        return integerValue_ == other.integerValue_ && decimalValue_ == other.decimalValue_;
    }

private:
    ComplexValue WithParts(double integerValue, float decimalValue) const;
    int PackedDecimal() const;

    int integerValue_;
    float decimalValue_;
    int integerDivisor_, decimalDivisor_;
};

}  // namespace Framework
